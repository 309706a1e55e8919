// ESLint for the page's scripts: the recommended rules, with the browser's
// globals and the ones the page's scripts share with each other.
import js from '@eslint/js';
import globals from 'globals';

const shared = {
  createKolidar: 'readonly',
  KolidarFit: 'readonly',
  KolidarHelpDialogs: 'readonly',
  KolidarHelpMenu: 'readonly',
  KolidarLanguage: 'readonly',
  KolidarScaledPicture: 'readonly',
  KolidarStoredFrame: 'readonly',
};

export default [
  js.configs.recommended,
  {
    files: ['site/**/*.js'],
    languageOptions: {ecmaVersion: 2022, sourceType: 'script', globals: {...globals.browser, ...shared}},
  },
  {
    files: ['site/measurements_panel.js', 'site/lab_route.js', 'site/lab_view.js', 'site/tasks_dialog.js'],
    languageOptions: {sourceType: 'module'},
  },
  {
    files: ['site/sw.js'],
    languageOptions: {globals: {...globals.serviceworker}},
  },
  {
    // Node's tests and the site's build load these as well.
    files: ['site/stored_frame.js', 'site/scaled_picture.js', 'site/fit.js', 'site/first_frame.js'],
    languageOptions: {globals: {...globals.browser, ...globals.commonjs, ...shared}},
  },
];
