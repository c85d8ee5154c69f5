// The outgoing-note list's DANFE commands: preview, print and PDF of the selected notes.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "finance/reports/ui/frm_previa_carne_duplicata.h"
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfeletronica_email.h"
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "invoicing/telas/ui/vinculo_xml_nfsaida.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {

using framework::TAcaoCadastroSimples;
using framework::TMensagemControl;

// Prints the selected notes in situation "E" as one job. They are all loaded into the session
// first, then the copies and printer are asked for, and a single Imprimir call covers the whole
// set. A standard exception from any of these steps ends as a message here and does not reach the
// caller.
void TfrmNFSaidaManutencao::ImprimirDANFESelecionadas(TSessaoNFeFx& Sessao) {
    try {
        // With nothing loaded the method leaves before the print dialog, so the user is not asked
        // for a printer when there is nothing to print.
        if (CarregarNotasEmitidasSelecionadas(Sessao) == 0)
            return;
        // One copy is the starting value. Both the replaceable service and the built-in dialog
        // receive these variables by reference and fill them in.
        int copias = 1;
        QString impressora;
        const bool confirmado = Servicos().DialogoImpressao
                                    ? Servicos().DialogoImpressao(copias, impressora)
                                    : DialogoImpressao(copias, impressora);
        if (!confirmado)
            return;
        auto& danfe = Sessao.FxNFeDANFeRL1;
        // The three print settings are remembered because the dialog's answers apply to this job
        // alone. They are put back on both ways out.
        const bool preview = danfe.MostraPreview;
        const int numCopias = danfe.NumCopias();
        const QString anterior = danfe.Impressora;
        // With the preview off, the job goes to the chosen printer without opening a window.
        danfe.MostraPreview = false;
        danfe.SetNumCopias(copias);
        danfe.Impressora = impressora;
        try {
            Sessao.FxNFe.NotasFiscais().Imprimir();
        } catch (...) {
            danfe.MostraPreview = preview;
            danfe.SetNumCopias(numCopias);
            danfe.Impressora = anterior;
            throw;
        }
        danfe.MostraPreview = preview;
        danfe.SetNumCopias(numCopias);
        danfe.Impressora = anterior;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErroComTitulo(
            QStringLiteral("Erro"),
            QString::fromUtf8("Ocorreu o seguinte erro ao tentar imprimir as notas "
                              "fiscais:\r\n") +
                platform::db::ErrorText(e));
    }
}

// Shows one note. In situation "E" the stored XML is displayed as it is; in "A" the document is
// filled from the database. Any other situation, or an "E" note with a blank XML, shows nothing.
void TfrmNFSaidaManutencao::VisualizarDANFENota(TSessaoNFeFx& Sessao) {
    LimitarSelecao(1);
    const QString situacao = Valor("NFS_SITUACAO");
    const QString xml = XMLNotaSelecionada();
    auto& notas = Sessao.FxNFe.NotasFiscais();
    if (situacao == QLatin1String("E") && !xml.trimmed().isEmpty()) {
        // Loading adds to the session's list, so it is emptied first and the preview holds just
        // this note.
        notas.Clear();
        Sessao.FxNFeDANFeRL1.MostraPreview = true;
        bool ok = false;
        // A parser exception and a false result are treated alike: both lead to the same message
        // below.
        try {
            ok = notas.LoadFromString(xml);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            TMensagemControl::ShowErroComTitulo(
                QStringLiteral("Imprimir NF-e"),
                QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica "
                                  "selecionada."));
            return;
        }
        notas.Imprimir();
    } else if (situacao == QLatin1String("A")) {
        notas.Clear();
        try {
            // The unissued note is filled in a module of its own, configured from the same
            // connection definition, so the caller's session does not receive its data.
            TNFEletronica modulo(FDefinicao);
            TMensagemControl::ShowAguardar(
                QString::fromUtf8("Preenchendo nota fiscal eletrônica..."));
            modulo.ConfigurarDoBanco(FDefinicao);
            // Runs after ConfigurarDoBanco so that the format chosen in the tab, carried by
            // Sessao, is applied on top of the saved configuration.
            Formatar(modulo, Sessao);
            modulo.PreencherNotaFiscal(Valor("NFS_IDNFSAIDA").toInt(), Valor("NFS_SERIE").toInt(),
                                       true, false);
            // The wait window is closed before the preview opens, and the handler below closes it
            // when the filling fails.
            TMensagemControl::FecharAguardar();
            modulo.FxNFeDANFeRL1.MostraPreview = true;
            modulo.FxNFe.NotasFiscais().Imprimir();
        } catch (const std::exception& e) {
            TMensagemControl::FecharAguardar();
            throw framework::EInvalidOpException(
                QString::fromUtf8("Ocorreu o seguinte erro durante a geração do espelho da "
                                  "nota:\r\n") +
                platform::db::ErrorText(e));
        }
    }
}

// Writes one PDF for each selected note in situation "E" and returns how many were written. An
// unreadable note stops the run with an exception; PDFs already written stay in the folder.
int TfrmNFSaidaManutencao::GerarPDFDANFESelecionadas(TSessaoNFeFx& Sessao, const QString& Pasta) {
    auto& danfe = Sessao.FxNFeDANFeRL1;
    auto& arquivos = Sessao.FxNFe.Configuracoes().Arquivos();
    // Both settings are copied before they are replaced, since they belong to the session's
    // configuration and must survive this export.
    const QString pdf = danfe.PathPDF();
    const std::vector<dfe::TTagOrdenacaoPath> ordem = arquivos.OrdenacaoPath;
    // The trailing separator marks the path as a folder: "/tmp/pdf" becomes "/tmp/pdf/" on Linux.
    danfe.SetPathPDF(QDir(Pasta).absolutePath() + QDir::separator());
    arquivos.OrdenacaoPath = {dfe::TTagOrdenacaoPath::opNenhum};
    int gravados = 0;
    // Shared by the normal exit and the exception path, so the session gets its folder and
    // ordering back either way.
    const auto restaurar = [&] {
        danfe.SetPathPDF(pdf);
        arquivos.OrdenacaoPath = ordem;
    };
    try {
        const int colSituacao = Lista.FieldIndex(QStringLiteral("NFS_SITUACAO"));
        const int colSerie = Lista.FieldIndex(QStringLiteral("NFS_SERIE"));
        const int colNumero = Lista.FieldIndex(QStringLiteral("NFS_IDNFSAIDA"));
        for (int p : gridDados->PosicoesSelecionadas()) {
            if (Lista.ValueAt(p, colSituacao).toString().trimmed() != QLatin1String("E"))
                continue;
            const int numero = Lista.ValueAt(p, colNumero).toInt();
            QString xml;
            LerXMLNFSaida(Lista.ValueAt(p, colSerie).toInt(), numero, xml, FDefinicao);
            auto& notas = Sessao.FxNFe.NotasFiscais();
            // Clearing inside the loop keeps one note in the session at a time, so ImprimirPDF
            // does not repeat the earlier ones. CarregarNotasEmitidasSelecionadas does the
            // opposite and gathers them.
            notas.Clear();
            bool ok = false;
            try {
                ok = notas.LoadFromString(xml);
            } catch (const std::exception&) {
                ok = false;
            }
            // The number in the message is padded to nine digits: 123 appears as 000000123.
            if (!ok)
                throw framework::EInvalidOpException(
                    QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica número %1 "
                                      "selecionada.")
                        .arg(numero, 9, 10, QLatin1Char('0')));
            notas.ImprimirPDF();
            ++gravados;
        }
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    return gravados;
}

}  // namespace invoicing
