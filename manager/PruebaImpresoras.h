#pragma once

class CtlSpooler;

// The printer test: one job "P" in the name of "System" on every active
// printer of every terminal, in the order the rows come, with the test
// heading and the printer's name in bold, broken at blanks into lines of
// the ticket's width. Nothing is shown.
void ProbarImpresoras(CtlSpooler& spooler);
