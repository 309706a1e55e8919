// What the page's scripts share: the WebAssembly core's functions (web/
// kolidar_web.cpp; strings and pictures are addresses in its memory), the
// numbers the site's build writes (tools/page_data/export_page_constants.cpp),
// and the globals the scripts and the page's head set for each other.

interface KolidarCore {
  _kolidar_add_translation(context: number, polish: number, text: number): void;
  _kolidar_clear_translations(): void;
  _kolidar_create(decimalSeparator: number): void;
  _kolidar_start(): number;
  _kolidar_stop(): number;
  _kolidar_restart(): number;
  _kolidar_tick(): number;
  _kolidar_speed_changed(position: number): number;
  _kolidar_mass_changed(position: number): number;
  _kolidar_impact_changed(position: number): number;
  _kolidar_timer_on(): number;
  _kolidar_sliders_enabled(): number;
  _kolidar_hit(): number;
  _kolidar_status(): number;
  _kolidar_speed_label(): number;
  _kolidar_mass_label(): number;
  _kolidar_impact_label(): number;
  _kolidar_picture_words(): number;
  _kolidar_picture_description(): number;
  _kolidar_announcement(): number;
  _kolidar_frame(): number;
  _kolidar_step(): number;
  _kolidar_step_back(): number;
  _kolidar_to_contact(): number;
  _kolidar_go_to_tick(tick: number): number;
  _kolidar_set_tempo(index: number): number;
  _kolidar_timer_interval(): number;
  _kolidar_ticks(): number;
  _kolidar_ticks_reached(): number;
  _kolidar_timeline_every(): number;
  _kolidar_time_commands(): number;
  _kolidar_panel_changes(): number;
  _kolidar_values_table(): number;
  _kolidar_angle_between(): number;
  _kolidar_run_count(): number;
  _kolidar_runs_tsv(): number;
  _kolidar_runs_csv(): number;
  _kolidar_text_length(): number;
  _kolidar_clear_runs(): number;
  _kolidar_undo_clear(): number;
  _kolidar_can_undo_clear(): number;
  _kolidar_pause_at_contact(pause: number): number;
  _kolidar_pauses_at_contact(): number;
  _kolidar_runs_store(): number;
  _kolidar_runs_changed(): number;
  _kolidar_restore_runs(text: number, length: number): number;
  _kolidar_runs_kept(refused: number): void;
  _kolidar_runs_message(): number;
  _kolidar_printout_heading(year: number, month: number, day: number): number;
  _kolidar_printed_runs_note(): number;
  _kolidar_printed_runs_at_most(): number;
  _kolidar_momentum_picture(): number;
  _kolidar_energy_picture(): number;
  _kolidar_scattering_picture(): number;
  _kolidar_run_fingerprint(speed: number, mass: number, impact: number): number;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
  HEAPU8: Uint8Array;
  UTF8ToString(pointer: number): string;
  stringToUTF8(text: string, pointer: number, bytes: number): void;
  lengthBytesUTF8(text: string): number;
}

interface KolidarSize {
  width: number;
  height: number;
}

interface KolidarSliderRange {
  min: number;
  max: number;
  start: number;
  line: number;
  page: number;
  ticks: number;
}

interface KolidarConstants {
  frame: KolidarSize;
  client: KolidarSize;
  tickMs: number;
  sliders: {suwakv1: KolidarSliderRange; suwakm1: KolidarSliderRange; suwakb: KolidarSliderRange};
  pictures: {momentum: KolidarSize; energy: KolidarSize; scattering: KolidarSize};
  outcome: {
    redraw: number; runState: number; status: number; sliders: number; timeline: number; tempo: number;
    ended: number; announcement: number; measurements: number;
  };
  panel: {values: number; plot: number; runs: number};
  timeCommands: {canStepBack: number; canStep: number; canGoToContact: number};
}

declare function createKolidar(options: object): Promise<KolidarCore>;

declare var kolidarConstants: KolidarConstants;
declare var kolidarFirstFrames: Record<string, string> | undefined;
declare var kolidarDecimalSeparator: string | undefined;
declare var kolidarModule: Promise<WebAssembly.Module>;
declare var kolidarTest: object | undefined;
declare var KolidarLanguage: any;
declare var KolidarHelpDialogs: any;
declare var KolidarHelpMenu: any;
declare var KolidarScaledPicture: any;
declare var KolidarStoredFrame: any;
