/*
 * Runs one complete processing request of the operator: it prepares the database, optionally
 * searches for missing XML, checks the NFC-e and, when nothing is pending, generates the files.
 * Processar drives the sequence and is the place where failures end, while the work of the passes
 * is done by IPassosRoteiro through a TContextoRoteiro that shares connection, state, log and
 * SEFAZ query. The prepared connection is kept between runs and tested before reuse; ConsistirNFCe
 * resets the results of the previous run.
 */
#include "tools/xmlexport/road/store/roteiro_processamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/fxutil/texto.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"

namespace tools::xmlexport {

namespace {

const QString kMarcadorPreparacao = QStringLiteral("PREPARACAO");

// First column of the first row, or a null QString when the query returns no row, so callers
// cannot tell a missing row from an empty value.
QString PrimeiroValor(TConexaoExportador& conexao, const QString& sql) {
    auto consulta = conexao.NovaConsulta();
    consulta->Open(sql);
    return consulta->Eof() ? QString() : consulta->Fields(0).AsString();
}

}  // namespace

// Screen, connection and passes are held by reference and must outlive this object. The access is
// kept as a member because each run builds a new TConsultaSEFAZ from it.
TRoteiroProcessamento::TRoteiroProcessamento(ITelaRoteiro& tela, TConexaoExportador& conexao,
                                             IPassosRoteiro& passos, TAcessoSEFAZ acesso)
    : tela_(tela), conexao_(conexao), passos_(passos), acesso_(std::move(acesso)), log_(tela) {}

void TRoteiroProcessamento::Processar(const TOpcoesProcessamento& opcoes) {
    // A call made while a run is in progress returns before touching the button or the state, so
    // it cannot release the screen under the running one.
    if (processando_) {
        return;
    }
    tela_.HabilitarProcessar(false);
    processando_ = true;
    log_.DefinirProcessando(true);
    try {
        estado_.Execucao =
            NovaExecucaoLog(QStringLiteral("Processamento solicitado pelo operador."));
        estado_.IdsNaoFiscais.clear();
        estado_.Opcoes = opcoes;
        RegistrarLog(QStringLiteral("OPCOES"), LinhaOpcoes(opcoes));
        tela_.OcultarDivergencias();
        if (!opcoes.NFe && !opcoes.NFCe && !opcoes.Entradas) {
            throw EExportadorXML(QStringLiteral("Selecione NF-e, NFC-e ou entradas para geracao."));
        }
        PrepararBanco();
        ExigirEstruturaNotas(conexao_.Conexao(), opcoes.NFe, opcoes.Entradas);
        // Local to the run and built after the preparation, because it binds to the connection
        // opened there. The context refers to it and must not be kept beyond this block.
        TConsultaSEFAZ sefaz(conexao_.Conexao(), estado_, log_, acesso_);
        TContextoRoteiro contexto{conexao_.Conexao(), estado_, log_, sefaz};
        // The searches correct the database, which only the SEFAZ option allows.
        if (opcoes.NFCe && opcoes.ConsultarSemProtocolo) {
            if (opcoes.ConectarPDV) {
                BuscaAuxiliar(&IPassosRoteiro::BuscarXMLemPDVs, contexto);
            }
            if (opcoes.BuscaArquivos) {
                BuscaAuxiliar(&IPassosRoteiro::BuscarXMLemArquivos, contexto);
            }
        }
        // Comes after the searches so that the checks see what they corrected. It also drops SEFAZ
        // answers cached so far, and a key queried during a search is asked again.
        ConsistirNFCe(contexto);
        FinalizarLog(QStringLiteral("Processamento encerrado; pendencias=%1; log=%2")
                         .arg(estado_.ErrosConsist)
                         .arg(ArquivoLog()));
    } catch (const std::exception& e) {
        // Writing the log can fail too; that second failure is swallowed so that the first one is
        // the one reported.
        try {
            FinalizarLog(QStringLiteral("ERRO: ") + NomeClasseErro(e) + QStringLiteral(": ") +
                         MensagemDe(e));
        } catch (...) {
            // The hook below reports the failure itself.
        }
        // The screen is released before the error box is shown, so the button and the flag are
        // already restored whatever happens while reporting.
        processando_ = false;
        log_.DefinirProcessando(false);
        tela_.HabilitarProcessar(true);
        TratarExcecaoAplicacao(e);
        return;
    }
    processando_ = false;
    log_.DefinirProcessando(false);
    tela_.HabilitarProcessar(true);
}

// The searches are optional help: an exception becomes a log line, and both the next search and
// the consistency check still run.
void TRoteiroProcessamento::BuscaAuxiliar(void (IPassosRoteiro::*busca)(TContextoRoteiro&),
                                          TContextoRoteiro& contexto) {
    try {
        (passos_.*busca)(contexto);
    } catch (const std::exception& e) {
        log_.AdicionarLog(
            QStringLiteral("Busca auxiliar nao concluida; continuando com a validacao: ") +
            MensagemDe(e));
    }
}

// Leaves an open connection and the company data and environment in the state, or throws with the
// connection closed. While the connection still answers, a later run returns at once and keeps the
// values read before.
void TRoteiroProcessamento::PrepararBanco() {
    if (basePreparada_) {
        if (conexao_.Responde()) {
            return;
        }
        // A connection lost since the last road is prepared again.
        basePreparada_ = false;
        // The connection no longer answers, so a failure to close it is only logged and does not
        // prevent the new one.
        try {
            conexao_.Fechar();
        } catch (const std::exception& e) {
            RegistrarLog(kMarcadorPreparacao,
                         QStringLiteral("Falha ao liberar conexao: ") + MensagemDe(e));
        }
    }
    if (conexao_.PathArquivoBanco().isEmpty()) {
        throw EExportadorXML(QStringLiteral("Banco de dados nao configurado no config.ini."));
    }
    tela_.ExibirStatus(0, QStringLiteral("Conectando ao banco de dados..."));
    // Repainted now because the connection attempt blocks, and the status would otherwise not show
    // until it ended.
    tela_.Repintar();
    try {
        RegistrarLog(kMarcadorPreparacao, QStringLiteral("Conectando ao banco."));
        conexao_.Abrir();
        RegistrarLog(kMarcadorPreparacao, QStringLiteral("Conexao estabelecida."));
        log_.InformarStatus(
            QStringLiteral("Removendo protecao global das versoes anteriores, se existir."));
        passos_.RemoverProtecaoLegada(conexao_.Conexao());
        log_.InformarStatus(
            QStringLiteral("Lendo configuracao da empresa, sem preparar estruturas."));
        LerEmpresa();
        LerAmbiente();
        // Set only after company and environment have been read; a failure in any earlier step
        // makes the next run repeat the whole preparation.
        basePreparada_ = true;
        tela_.ExibirStatus(0, conexao_.StringConexao());
        RegistrarLog(kMarcadorPreparacao, QStringLiteral("Banco pronto para processamento."));
    } catch (const std::exception& e) {
        try {
            RegistrarLog(kMarcadorPreparacao,
                         QStringLiteral("Falha na preparacao: ") + MensagemDe(e));
        } catch (...) {
            // The failure itself goes on below.
        }
        // Logging and closing each have their own handler, so neither can replace the failure
        // being handled. The throw at the end passes on that original exception, not one caught in
        // between.
        try {
            conexao_.Fechar();
        } catch (const std::exception& f) {
            try {
                RegistrarLog(kMarcadorPreparacao,
                             QStringLiteral("Falha ao liberar conexao: ") + MensagemDe(f));
            } catch (...) {
            }
        }
        tela_.ExibirStatus(
            0, QStringLiteral("Falha ao preparar banco. Verifique a mensagem e tente novamente."));
        tela_.Repintar();
        throw;
    }
}

void TRoteiroProcessamento::LerEmpresa() {
    ExigirCampos(conexao_.Conexao(), QStringLiteral("TBEMPRESA"),
                 {QStringLiteral("EMP_RAZAOSOCIAL"), QStringLiteral("EMP_CNPJCPF")});
    estado_.RazaoSocial =
        PrimeiroValor(conexao_, QStringLiteral("SELECT EMP_RAZAOSOCIAL FROM TBEMPRESA"));
    // Reduced to the bare document number because ConsultarSEFAZ compares it with 14 characters of
    // the key, which carry no punctuation.
    estado_.CNPJ = platform::fxutil::DigitosDocumento(
        PrimeiroValor(conexao_, QStringLiteral("SELECT EMP_CNPJCPF FROM TBEMPRESA")));
    log_.DefinirEmpresa(estado_.RazaoSocial, estado_.CNPJ);
}

// The environment the export reads stored events and inutilizações under, until a SEFAZ
// set-up of the run sets it: the configuration row's, production without one.
void TRoteiroProcessamento::LerAmbiente() {
    // Set before the column is looked for, so a database without it stays in production.
    estado_.AmbienteConsulta = 0;
    if (!CampoExiste(conexao_.Conexao(), QStringLiteral("TB_NFELETRONICA_CFG"),
                     QStringLiteral("WS_TIPO_AMBIENTE"))) {
        return;
    }
    // More tolerant than PrepararConsultaSEFAZ: several rows or an unknown letter raise nothing.
    // With rows "P" and "H" the sort puts "H" first and the result is 1; "h" gives 0.
    const QString tipo = PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT FIRST 1 WS_TIPO_AMBIENTE FROM TB_NFELETRONICA_CFG ORDER BY 1"));
    estado_.AmbienteConsulta = tipo.trimmed() == QLatin1String("H") ? 1 : 0;
}

// Results of the previous run are cleared before the first check, so its answers, payments and
// pending count cannot affect this one.
void TRoteiroProcessamento::ConsistirNFCe(TContextoRoteiro& contexto) {
    log_.AdicionarLog(QStringLiteral("Iniciando consistencia..."), true);
    estado_.ErrosConsist = 0;
    // Makes the next SEFAZ query read the configuration row again, so a change in the back office
    // takes effect without restarting the program.
    estado_.ConsultaPreparada = false;
    const QString etapa = QStringLiteral("CONSISTENCIA_ETAPA");
    RegistrarLog(etapa, QStringLiteral("Limpando confirmacoes da execucao anterior."));
    estado_.Confirmacoes.clear();
    RegistrarLog(etapa, QStringLiteral("Limpando pagamentos em memoria."));
    estado_.EsvaziarPagamentos();
    RegistrarLog(etapa, QStringLiteral("Preparando identificacao da execucao."));
    estado_.Execucao = IdExecucaoLog();
    // Equal dates are a valid period of one day.
    if (estado_.Opcoes.DataInicial > estado_.Opcoes.DataFinal) {
        throw EExportadorXML(QStringLiteral("Periodo inicial maior que o final."));
    }
    if (estado_.Opcoes.NFCe) {
        // The three checks run in this order even when an earlier one finds something, so the
        // operator gets the full count: 2, 0 and 1 add up to 3. Without NFC-e the sum stays 0 and
        // generation follows directly.
        estado_.ErrosConsist += passos_.VerificarProtocolos(contexto);
        estado_.ErrosConsist += passos_.CorrigirDuplicidades(contexto);
        estado_.ErrosConsist += passos_.VerificarValores(contexto);
    }
    // A single pending item blocks the files of the whole run. This is a normal return, so
    // Processar still closes the log with the count and shows no error box.
    if (estado_.ErrosConsist > 0) {
        log_.AdicionarLog(QString::asprintf(
            "Exportacao bloqueada por %d pendencias; demais registros foram processados.",
            estado_.ErrosConsist));
        return;
    }
    passos_.GerarArquivos(contexto);
}

// Last stop for a failure: it is logged first, and a log that cannot be written does not keep the
// message from the operator.
void TratarExcecaoAplicacao(const std::exception& e) {
    try {
        RegistrarLog(QStringLiteral("ERRO"),
                     NomeClasseErro(e) + QStringLiteral(": ") + MensagemDe(e));
    } catch (...) {
        // The box below still shows the failure.
    }
    framework::TMensagemControl::ShowErro(MensagemDe(e));
}

}  // namespace tools::xmlexport
