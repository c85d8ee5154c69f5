/*
 * Runs the whole export of a period, from the selections to the published ZIP. GerarArquivos
 * fetches everything first, then writes the files of each document kind into a fresh temporary
 * folder under one shared manifest, which afterwards checks the folder, the ZIP and the published
 * copy. Errors before the try block reach the caller; later ones are shown to the user and end in
 * a normal return. LeitorPDVsConfigurados builds the function through which the terminals'
 * databases are visited.
 */
#include "tools/xmlexport/export/store/exportacao_periodo.h"

#include "platform/db/connection.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/export/core/compactacao.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/export/core/pastas_exportacao.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/empresa_relatorio.h"
#include "tools/xmlexport/export/store/entradas.h"
#include "tools/xmlexport/export/store/eventos_nfce.h"
#include "tools/xmlexport/export/store/nfce_exportadas.h"
#include "tools/xmlexport/export/store/nfe_canceladas.h"
#include "tools/xmlexport/export/store/nfe_emitidas.h"
#include "tools/xmlexport/recovery/store/conexao_pdv.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"

#include <QFileInfo>
#include <QSet>
#include <memory>

namespace tools::xmlexport {

namespace {

// The selections of the run, fetched whole before anything is written.
struct TSelecao {
    std::vector<TNFeEmitida> NFe;
    std::vector<TNFCeExportada> NFCe;
    std::vector<TEntradaExportada> Entradas;
};

}  // namespace

TExportacaoPeriodo::TExportacaoPeriodo(TContextoRoteiro& contexto, IInterfaceExportacao& interface,
                                       TLeitorPDVs lerPDVs)
    : contexto_(contexto), interface_(interface), lerPDVs_(std::move(lerPDVs)) {}

// Publicado is what tells a finished export from the rest: the method also returns normally when
// nothing was written, when no target file is chosen and when an error was caught.
TResultadoExportacao TExportacaoPeriodo::GerarArquivos() {
    TResultadoExportacao resultado;
    TTabelasRelatorio tabelas;
    TManifestoXML manifesto;
    auto& estado = contexto_.Estado;
    auto& log = contexto_.Log;
    const auto& opcoes = estado.Opcoes;
    auto& conexao = contexto_.Conexao;

    // Preparation: a failure here is the road's.
    estado.BaseXMLGerados = 0;
    tabelas.Preparar(*estado.Pagamentos);
    TSelecao selecao;
    if (opcoes.Entradas) {
        selecao.Entradas = LerEntradas(conexao, opcoes.DataInicial, opcoes.DataFinal);
    }
    if (opcoes.NFe) {
        selecao.NFe = LerNFeEmitidas(conexao, opcoes.DataInicial, opcoes.DataFinal);
    }
    if (opcoes.NFCe) {
        selecao.NFCe = LerNFCe(conexao, opcoes.DataInicial, opcoes.DataFinal);
    }
    // Thrown while the buttons are still enabled and before any folder name is made, so there is
    // nothing to undo. Only the selections count: a period with nothing but cancellation events or
    // voided number ranges stops here.
    if (selecao.Entradas.size() + selecao.NFe.size() + selecao.NFCe.size() == 0) {
        throw EExportadorXML(
            QStringLiteral("Não foram localizados registros para o periodo informado."));
    }
    log.AdicionarLog(QString());
    log.AdicionarLog(QStringLiteral("Gerando arquivos..."));

    // PastaTemporariaBase takes precedence when set. The new GUID gives each run its own folder,
    // so files of an earlier run do not mix with this one.
    const QString base = PastaTemporariaBase.isEmpty() ? PastaTemporaria() : PastaTemporariaBase;
    const TPastasExportacao pastas(base, NovoGuid());
    resultado.PastaTemporaria = pastas.Raiz();

    log.AdicionarLog(QStringLiteral(" Processando..."));
    contexto_.Log.InformarProgresso(QString());
    // From here on each way out must enable the buttons again: nothing to export, no file chosen,
    // success and the catch block each do so for themselves.
    interface_.HabilitarBotoes(false);
    try {
        pastas.Preparar();
        const QDate& inicial = opcoes.DataInicial;
        const QDate& final = opcoes.DataFinal;
        if (opcoes.NFe) {
            resultado.NFe =
                GerarXMLNFe(selecao.NFe, pastas.NFS(), manifesto, *tabelas.VendasModelo55, log);
            // Each count is added to the shared total and also kept in the result; the two are
            // compared before compression.
            estado.BaseXMLGerados += resultado.NFe;
        }
        if (opcoes.NFCe) {
            resultado.NFCe =
                GerarXMLNFCe(selecao.NFCe, estado.IdsNaoFiscais, pastas.NFCe(), manifesto,
                             {*tabelas.VendasModelo65, *tabelas.CanceladasModelo65}, log);
            estado.BaseXMLGerados += resultado.NFCe;
            // Without the ConectarPDV option an empty reader is passed in place of lerPDVs_. The
            // files written by this call and the next are not added to BaseXMLGerados, which
            // counts notes only.
            GerarXMLInutilizacoes({conexao, inicial, final, estado.CNPJ, estado.AmbienteConsulta,
                                   opcoes.ConectarPDV ? lerPDVs_ : TLeitorPDVs()},
                                  pastas.NFCeInutilizacoes(), manifesto,
                                  *tabelas.InutilizadasModelo65, log);
            GerarXMLCancelamentos(conexao, inicial, final, estado.AmbienteConsulta,
                                  pastas.NFCeCanceladas(), manifesto, log);
        }
        if (opcoes.NFe) {
            GerarXMLNFECancelamentos(conexao, inicial, final, pastas.NFeCanceladas(), manifesto,
                                     *tabelas.VendasCanceladas55, log);
        }
        if (opcoes.Entradas) {
            resultado.Entradas =
                GerarXMLNFEntrada(selecao.Entradas, pastas.NFEntrada(), manifesto, log);
            estado.BaseXMLGerados += resultado.Entradas;
        }
        // Both conditions are needed. No note may have passed its checks while an event file was
        // still written; then the counts are 0 but the manifest is not empty, and the export goes
        // on.
        if (resultado.NFe + resultado.NFCe + resultado.Entradas == 0 &&
            manifesto.Quantidade() == 0) {
            log.AdicionarLog(
                QStringLiteral("Nenhum documento fiscal dos modelos 55/65 para exportar."));
            interface_.HabilitarBotoes(true);
            contexto_.Log.InformarProgresso(QString());
            return resultado;
        }
        const QString arquivo =
            interface_.EscolherArquivoBackup(NomeArquivoBackupPadrao(estado.CNPJ, inicial, final));
        // An empty name means that no target was chosen. This is not treated as an error: no
        // message is shown, and neither ArquivoZip nor Publicado is set.
        if (arquivo.isEmpty()) {
            interface_.HabilitarBotoes(true);
            contexto_.Log.InformarProgresso(QString());
            return resultado;
        }
        // Set before the ZIP exists, so after a later failure it still names the chosen path.
        // Callers should go by Publicado to know whether the file was delivered.
        resultado.ArquivoZip = arquivo;
        // The summaries get the folder of the chosen ZIP, not the temporary one, and are requested
        // ahead of the checks below.
        interface_.GerarResumosPDF(tabelas, LerEmpresaRelatorio(conexao),
                                   QFileInfo(arquivo).absolutePath());
        // Both sides count files written, not rows selected. With 3 entries selected, 1 written
        // and no other notes, each side is 1 and the export continues.
        const int minimo = resultado.NFe + resultado.NFCe + resultado.Entradas;
        if (minimo != estado.BaseXMLGerados) {
            throw EExportadorXML(
                QStringLiteral("Quantidade de notas gravadas diverge dos "
                               "registros selecionados; exportacao "
                               "interrompida."));
        }
        // The order matters: the folder is checked before it is compressed, and the temporary ZIP
        // is checked against the folder before it is copied, so a failed check leaves the chosen
        // location without a new ZIP.
        manifesto.Conferir(pastas.Raiz(), minimo);
        log.AdicionarLog(QStringLiteral("Compactando.."));
        CompactarPasta(pastas.Raiz(), pastas.ZipTemporario());
        manifesto.ConferirZIP(pastas.ZipTemporario(), pastas.Raiz());
        contexto_.Log.InformarProgresso(
            QStringLiteral("Copiando arquivo de backup para o local escolhido."));
        manifesto.PublicarZIP(pastas.ZipTemporario(), arquivo, pastas.Raiz());
        // Set as soon as the ZIP is in place, so an exception raised after this line is reported
        // as an error but leaves the flag true.
        resultado.Publicado = true;
        log.AdicionarLog(QStringLiteral("Limpando arquivos temporários"));
        // Cleaning comes last because PublicarZIP still needs both the temporary ZIP and the
        // folder it is compared with.
        pastas.Limpar();
        log.AdicionarLog(QStringLiteral("Processo finalizado"));
        interface_.HabilitarBotoes(true);
        contexto_.Log.InformarProgresso(QString());
        interface_.MostrarInformacao(QStringLiteral("Arquivos XML"),
                                     QStringLiteral("Geração de arquivos efetuado com sucesso!"));
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        interface_.HabilitarBotoes(true);
        contexto_.Log.InformarProgresso(QString());
        log.AdicionarLog(QStringLiteral("Exportacao nao concluida: ") + mensagem);
        interface_.MostrarErro(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro ao efetuar a geração dos arquivos:\n") +
                mensagem);
    }
    return resultado;
}

TLeitorPDVs LeitorPDVsConfigurados(TConfigINI& config, const platform::db::ConnectionParams& login,
                                   TLogTela& log) {
    // config and log are captured by reference and must outlive the returned function, while login
    // is copied. The set of visited databases is created inside, so every call starts afresh and
    // reads each terminal again.
    return [&config, login, &log](const std::function<void(platform::db::Connection&)>& ler) {
        QSet<QString> lidas;
        TConexaoPDV pdv(config, login);
        for (int i = 0; i <= 4; ++i) {
            // Two padded digits: the loop covers CONEXAO_PDV00 to CONEXAO_PDV04, and a terminal
            // without a section in the file is passed over.
            const QString secao = QStringLiteral("CONEXAO_PDV%1").arg(i, 2, 10, QLatin1Char('0'));
            TConfigINIConexaoPDV* conexao = config.ConexaoPDV(i);
            if (!conexao || !config.SectionExists(secao)) {
                continue;
            }
            // Upper case makes the comparison ignore letter case, so two terminals whose
            // connection strings differ only in case count as one database and are read once.
            const QString texto = conexao->StringConexao().toUpper();
            if (texto.isEmpty() || lidas.contains(texto)) {
                continue;
            }
            lidas.insert(texto);
            pdv.ConectarPDV(i, log);
            // The callback has to finish with the connection before it returns, because the
            // terminal is closed right after and the same object is used for the next one.
            ler(pdv.Conexao());
            pdv.Fechar();
        }
    };
}

}  // namespace tools::xmlexport
