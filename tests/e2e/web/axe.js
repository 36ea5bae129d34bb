// axe-core (npm) in a page: every rule it runs by default, and the violations it finds, each
// as "rule: the elements it names".
'use strict';

const fs = require('node:fs');

const AXE = require.resolve('axe-core/axe.min.js');

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    // Evaluated as the tests' own script: the site's policy lets no other script in.
    await page.evaluate(fs.readFileSync(AXE, 'utf8'));
  }
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return violations;
}

module.exports = { axeViolations };
