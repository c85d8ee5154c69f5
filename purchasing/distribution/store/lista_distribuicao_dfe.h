#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>
#include <QVariantList>

namespace platform::db {
class MemoryTable;
}

// The list of the received NF-e (TB_DOCDFE) of the DF-e window, by situation and search, and
// the archive of one note.

namespace purchasing {

// The search values; empty means no condition.
struct TBuscaDistribuicaoDFe {
    QString Texto;  // quick search: the exact key or number, or part of the CNPJ/CPF or name
    QString Chave;
    QString Numero;
    QString Documento;
    QString RazaoSocial;
};

// The situations of the list (0: every row).
enum class TSituacaoListaDFe {
    sdTodos = 0,
    sdAutorizados = 1,
    sdCancelados = 2,
    sdDenegados = 3,
    sdManifestados = 4,
    sdSemManifestacaoConclusiva = 5,
    sdNaoImportados = 6,
    sdJaImportados = 7,
    sdComXML = 8,
    sdArquivados = 9
};

// The rows of the situation (0..9; another value: none) and search, newest NSU first, with
// TEM_XML (1 when the full XML is stored) and CIENCIA_REGISTRADA (1 when the recorded
// manifestation is an accepted awareness). A number that is not one refuses.
void ConsultarDocumentosDistribuidos(platform::db::MemoryTable& Destino, int Situacao,
                                     const TBuscaDistribuicaoDFe& Busca,
                                     const QString& Definicao = framework::kDefinicaoConexao);

// Archives the note ("X"): it leaves the lists of the notes to import and no later page
// changes it.
void ArquivarDocumentoDistribuido(const QString& Chave,
                                  const QString& Definicao = framework::kDefinicaoConexao);
// Runs one statement on a new connection (automatic commit).
void ExecutarComandoDistribuicao(const QString& SQL, const QVariantList& Valores,
                                 const QString& Definicao = framework::kDefinicaoConexao);

namespace mensagens_distribuicao {
inline const QString kNumeroInvalido = QStringLiteral("Informe um número de nota válido.");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
