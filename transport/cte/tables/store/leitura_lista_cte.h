#pragma once

#include "platform/db/memory_table.h"

#include <QDate>

// The reads of the CT-e list window.
namespace transport {

// Every column of TB_CTE but the stored XML (an action reads its row's XML when it runs), plus
// REMETENTE, the sender's name: Numero above 0 takes that number in every series, else the CT-e
// issued from Inicio to Fim (whole days); ordered by number and series. The table is closed and
// receives the query's structure and rows.
void CarregarListaCTe(platform::db::MemoryTable& Tabela, int Numero, const QDate& Inicio,
                      const QDate& Fim);
// The stored XML of one CT-e (AUT_XML, UTF-8 bytes), read when an action runs; empty without one.
QString LerXMLCTe(int Numero, int Serie);
// The header's columns the list reads ("c." the header's alias), for the tools that time it.
QString ColunasListaCTe();

}  // namespace transport
