/*
 * Binds the steps of the processing road to the functions and classes that do the work. Most steps
 * only forward the road's context, whose connection and options the work then uses, and the
 * checking steps hand back the count they receive. The terminal search first builds its own
 * terminal connection, and the export needs the window's interface, set through
 * DefinirInterfaceExportacao before the road reaches it.
 */
#include "tools/xmlexport/ui/store/passos_exportador.h"

#include "platform/db/connection.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/consistency/store/duplicidades.h"
#include "tools/xmlexport/consistency/store/protecao_legada.h"
#include "tools/xmlexport/consistency/store/protocolos.h"
#include "tools/xmlexport/consistency/store/valores.h"
#include "tools/xmlexport/export/store/exportacao_periodo.h"
#include "tools/xmlexport/recovery/store/busca_arquivos.h"
#include "tools/xmlexport/recovery/store/busca_pdv.h"
#include "tools/xmlexport/recovery/store/conexao_pdv.h"
#include "tools/xmlexport/recovery/store/recuperacao_pdv.h"
#include "tools/xmlexport/road/core/estado_execucao.h"

namespace tools::xmlexport {

namespace {

[[noreturn]] void Indisponivel(const char* passo) {
    throw EExportadorXML(QString::fromLatin1(passo) +
                         QStringLiteral(" nao disponivel nesta versao do exportador."));
}

}  // namespace

void TPassosExportador::RemoverProtecaoLegada(platform::db::Connection& conexao) {
    // The namespace must be spelled out: the bare name would find this method first and call
    // itself without end.
    tools::xmlexport::RemoverProtecaoLegada(conexao);
}

void TPassosExportador::BuscarXMLemPDVs(TContextoRoteiro& contexto) {
    // The terminals are reached with the installation's login, as the back office is.
    TConexaoPDV pdv(ConfigINI(), contexto.Conexao.Params());
    tools::xmlexport::BuscarXMLemPDVs(contexto, pdv);
}

void TPassosExportador::BuscarXMLemArquivos(TContextoRoteiro& contexto) {
    tools::xmlexport::BuscarXMLemArquivos(contexto, contexto.Estado.Opcoes.DiretorioProcura);
}

int TPassosExportador::VerificarProtocolos(TContextoRoteiro& contexto) {
    return tools::xmlexport::VerificarProtocolos(contexto);
}

int TPassosExportador::CorrigirDuplicidades(TContextoRoteiro& contexto) {
    return tools::xmlexport::CorrigirDuplicidades(contexto);
}

int TPassosExportador::VerificarValores(TContextoRoteiro& contexto) {
    return tools::xmlexport::VerificarValores(contexto);
}

void TPassosExportador::GerarArquivos(TContextoRoteiro& contexto) {
    // Checked before anything is built, so a run without the interface ends in an exception and
    // leaves no partial export.
    if (!exportacao_) {
        Indisponivel("Geracao dos arquivos");
    }
    // The interface is borrowed, not owned: whoever set it must keep it alive until GerarArquivos
    // returns.
    TExportacaoPeriodo exportacao(
        contexto, *exportacao_,
        LeitorPDVsConfigurados(ConfigINI(), contexto.Conexao.Params(), contexto.Log));
    exportacao.GerarArquivos();
}

}  // namespace tools::xmlexport
