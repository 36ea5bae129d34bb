// Where the browser tests find the repository, the built site (ORV_SITE; tools/web.sh build
// makes build-web/site) and the folder their screenshots go to (ORV_SHOTS).
'use strict';

const path = require('node:path');

const REPO = path.resolve(__dirname, '../../..');
const SITE = process.env.ORV_SITE || path.join(REPO, 'build-web/site');
const SHOTS = process.env.ORV_SHOTS || path.join(REPO, 'build-web/e2e');

module.exports = { REPO, SITE, SHOTS };
