// Lighthouse (mobile, its own throttling) on the site served as it is deployed, in Debian's
// chromium: node lighthouse.mjs [REPORT.json]. Fails unless accessibility, best practices and
// SEO are 1, naming every audit that lost points. Performance is timed, and is measured
// rather than checked: its score and what lost points are printed against the 0.95 the game
// aims at (the best of a few runs), and `ORV_LIGHTHOUSE_PERFORMANCE=check` makes a score
// under it fail too. Run alone (tests/stages/31-lighthouse.sh): other browsers on the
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
const TIMED = new Set(process.env.ORV_LIGHTHOUSE_PERFORMANCE === 'check' ? [] : ['performance']);

// Performance is timed: a run that meets it is enough, of at most this many (the others
// score alike every run).
const RUNS = 3;

const site = await serveSite(SITE);
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-sync',
               '--disable-background-networking', '--disable-component-update'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

// One Lighthouse run in a fresh browser: { checked, timed }, whether the categories checked
// and those only measured met their scores.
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
      return { checked: false, timed: false };
    }
    const { categories, audits } = result.lhr;
    const met = { checked: true, timed: true };
    for (const [id, least] of Object.entries(WANTED)) {
      const category = categories[id];
      const ok = category.score !== null && category.score >= least;
      const measured = TIMED.has(id) ? ' (measured, not checked)' : '';
      console.log(`${ok ? 'ok' : 'LOW'} ${id}: ${category.score} (at least ${least})${measured}`);
      if (ok) continue;
      met[TIMED.has(id) ? 'timed' : 'checked'] = false;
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

let met = { checked: false, timed: false };
try {
  for (let run = 1; run <= RUNS && !(met.checked && met.timed); ++run) {
    console.log(`lighthouse run ${run}`);
    met = await once(process.argv[2]);
    if (!met.checked) break;  // not a matter of timing: no second run changes it
  }
} finally {
  await site.close();
}
process.exit(met.checked ? 0 : 1);
