// Lighthouse (mobile, its own throttling) on the site served as it is deployed, in Debian's
// chromium: node lighthouse.mjs [REPORT.json]. Prints each category's score and fails unless
// accessibility, best practices and SEO are 1 and performance is at least 0.95, naming every
// audit that lost points. Run alone (tests/stages/31-lighthouse.sh): other browsers on the
// machine at the same time make its timings a busy phone's.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

const require = createRequire(import.meta.url);
const { serveSite } = require('./serve.js');
const { SITE } = require('./places.js');
const { chromiumPath } = require('./browser.js');

const WANTED = { accessibility: 1, 'best-practices': 1, seo: 1, performance: 0.95 };

const site = await serveSite(SITE);
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-sync',
               '--disable-background-networking', '--disable-component-update'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags });
let failed = false;
try {
  const result = await lighthouse(site.url, { port: chrome.port, output: 'json', logLevel: 'error' },
                                  { extends: 'lighthouse:default',
                                    settings: { formFactor: 'mobile',
                                                onlyCategories: Object.keys(WANTED) } });
  const { categories, audits } = result.lhr;
  if (process.argv[2]) fs.writeFileSync(process.argv[2], result.report);
  for (const [id, least] of Object.entries(WANTED)) {
    const category = categories[id];
    const score = category.score;
    const ok = score !== null && score >= least;
    console.log(`${ok ? 'ok' : 'LOW'} ${id}: ${score} (at least ${least})`);
    if (ok) continue;
    failed = true;
    for (const ref of category.auditRefs) {
      const audit = audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`    ${ref.id}: ${audit.score} ${audit.displayValue || ''} ${audit.title}`);
      }
    }
  }
  if (result.lhr.runtimeError) {
    console.log(`runtime error: ${result.lhr.runtimeError.message}`);
    failed = true;
  }
} finally {
  await chrome.kill();
  await site.close();
}
process.exit(failed ? 1 : 0);
