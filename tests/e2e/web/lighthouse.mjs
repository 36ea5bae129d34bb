// Lighthouse (mobile, its own throttling) on the site served as it is deployed, in Debian's
// chromium: node lighthouse.mjs [REPORT.json]. Prints each category's score and fails unless
// accessibility, best practices and SEO are 1 and performance is at least 0.95 in one of a
// few runs, naming every audit that lost points. Run alone (tests/stages/31-lighthouse.sh): other browsers on the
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

// Performance is timed: a run that meets it is enough, of at most this many (the others
// always score alike).
const RUNS = 3;

const site = await serveSite(SITE);
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-sync',
               '--disable-background-networking', '--disable-component-update'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

// One Lighthouse run in a fresh browser: whether every category met its score.
async function once(report) {
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags });
  try {
    const result = await lighthouse(site.url, { port: chrome.port, output: 'json',
                                                logLevel: 'error' },
                                    { extends: 'lighthouse:default',
                                      settings: { formFactor: 'mobile',
                                                  onlyCategories: Object.keys(WANTED) } });
    if (report) fs.writeFileSync(report, result.report);
    if (result.lhr.runtimeError) {
      console.log(`runtime error: ${result.lhr.runtimeError.message}`);
      return false;
    }
    const { categories, audits } = result.lhr;
    let met = true;
    for (const [id, least] of Object.entries(WANTED)) {
      const category = categories[id];
      const ok = category.score !== null && category.score >= least;
      console.log(`${ok ? 'ok' : 'LOW'} ${id}: ${category.score} (at least ${least})`);
      if (ok) continue;
      met = false;
      for (const ref of category.auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`    ${ref.id}: ${audit.score} ${audit.displayValue || ''} ${audit.title}`);
        }
      }
    }
    return met;
  } finally {
    await chrome.kill();
  }
}

let met = false;
try {
  for (let run = 1; run <= RUNS && !met; ++run) {
    console.log(`lighthouse run ${run}`);
    met = await once(process.argv[2]);
  }
} finally {
  await site.close();
}
process.exit(met ? 0 : 1);
