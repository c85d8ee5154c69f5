#pragma once

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <QString>

namespace tax {

// The loads of the NCM, CEST and service-type pickers; each fills the destination with every
// row (read only) and leaves it on the first. Also used by the note editors.

// ID_NCM_SESSAO and DESCRICAO of every NCM section, in order.
void CarregarSecoesNCM(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);
// The codes of a section found in the IBPT table with all their ancestors (ID_NCM,
// ID_NCM_SESSAO, PARENT_NCM, DESCRICAO, IMAGE_IDX, NO_IBPT), in code order.
void CarregarArvoreNCM(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                       int Secao);
// CEST and DESCRICAO, in code order.
void CarregarCEST(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);
// The service tree (ID, PARENT_ID, ID_TIPO_SERVICO, DESCRICAO, IMAGE_IDX); with a filter text
// only the subitems whose description contains it, accents and case ignored.
void CarregarTiposServico(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                          const QString& Filtro);

// A NCM node may be chosen when it is in the IBPT table and is a chapter or a full code.
bool NCMSelecionavel(const QString& Codigo, bool NoIBPT);
// A service code as shown: subitems "14.01", groups "14".
QString TextoCodigoServico(int Codigo);

}  // namespace tax
