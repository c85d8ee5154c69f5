/*
 * Runs the row actions of the divergence grid against the coupon database, and adds up the item
 * values of a period. The discount correction and both rebuilds begin with ValidarAcaoManual,
 * which opens a new log execution and throws before any write if the options or the row do not
 * qualify. The rebuilds then go through a question, the authorisation and a second question before
 * they reach the auditing code with the same execution id. Copying the key and opening the XML
 * skip that check, since they leave the database alone.
 */
#include "tools/xmlexport/ui/store/acoes_divergencia.h"

#include "framework/messages/core/mensagem.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/os/launcher.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/consistency/store/correcao_auditada.h"
#include "tools/xmlexport/consistency/store/reconstrucao_cupom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tools::xmlexport {

using framework::TMensagemControl;

namespace {

const QString kAtencao = QString::fromUtf8("Atenção!");

// A warning with "Sim" and "Não"; true on "Sim".
bool Sim(const QString& titulo, const QString& mensagem) {
    framework::TMensagem m =
        framework::TMensagem::Criar(framework::TTipoMensagem::tmAviso, titulo, mensagem);
    framework::TBotaoMensagem sim =
        framework::TBotaoMensagem::Criar(QStringLiteral("Sim"), framework::mrYes, true, false);
    sim.Atalho = 'S';
    framework::TBotaoMensagem nao =
        framework::TBotaoMensagem::Criar(QString::fromUtf8("Não"), framework::mrNo, false, true);
    nao.Atalho = 'N';
    m.AdicionarBotao(sim);
    m.AdicionarBotao(nao);
    // Only an explicit "Sim" counts as consent; every other result of the window is a refusal.
    return TMensagemControl::ShowMensagem(m) == framework::mrYes;
}

}  // namespace

TAcoesDivergencia::TAcoesDivergencia(platform::db::Connection& conexao,
                                     std::function<TOpcoesProcessamento()> opcoes)
    : FConexao(conexao), FOpcoes(std::move(opcoes)) {
    // These defaults can be replaced after construction. Both are called without a check for an
    // empty function, so a replacement has to be callable, unlike Autorizar and Copiar, which may
    // stay unset.
    AbrirEndereco = [](const QString& endereco) {
        platform::os::Launch(platform::os::PlanOpenAddress(endereco, {QStringLiteral("https")}));
    };
    AbrirArquivo = [](const QString& arquivo) { platform::os::OpenFile(arquivo); };
}

void TAcoesDivergencia::ValidarAcaoManual(qint64 id) {
    // The execution starts before the first check, so a refused action also has its own id and its
    // options in the log.
    FExecucao =
        NovaExecucaoLog(QStringLiteral("Acao manual solicitada; ID ") + QString::number(id));
    // Read once, so the logged options, the tick check and the period query all work on the same
    // values.
    const TOpcoesProcessamento o = FOpcoes();
    RegistrarLog(QStringLiteral("OPCOES"),
                 QStringLiteral("Periodo ") + platform::base::DateToText(o.DataInicial) +
                     QStringLiteral(" a ") + platform::base::DateToText(o.DataFinal) +
                     QStringLiteral("; consultar_reconciliar_SEFAZ=") +
                     TextoLogico(o.ConsultarSemProtocolo));
    if (!o.NFCe || !o.ConsultarSemProtocolo) {
        throw EExportadorXML(QStringLiteral(
            "Marque Consultar e reconciliar NFC-e na SEFAZ para permitir correcoes."));
    }
    ExigirEstruturaCupom(FConexao, true);
    platform::db::Query q(FConexao);
    // The cast drops the time of day, so the last day counts in full: with FINAL 2025-03-31, a
    // coupon of that day at 18:00 is inside, while a plain comparison with midnight would leave it
    // out.
    q.SetSQL(QStringLiteral(
        "SELECT COUNT(*) FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL=:ID AND DFE_MODELO=65 AND "
        "CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(o.DataInicial);
    q.ParamByName(QStringLiteral("FINAL")).SetAsDate(o.DataFinal);
    q.Open();
    const qint64 quantidade = q.Fields(0).AsLargeInt();
    q.Close();
    // A missing row, another model and a date outside the period all give 0 and share this
    // message.
    if (quantidade != 1) {
        throw EExportadorXML(
            QStringLiteral("Registro fora do periodo selecionado; nenhuma alteracao permitida."));
    }
}

void TAcoesDivergencia::CorrigirDesconto(qint64 id) {
    ValidarAcaoManual(id);
    TComandoCorrecao comando;
    // Without a MATCHING clause the row is found by primary key. ValidarAcaoManual has just
    // counted it, so the update branch is the expected one, and columns not named here keep their
    // values.
    comando.SQL = QStringLiteral(
        "UPDATE OR INSERT INTO TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_VLRDESCONTO) VALUES "
        "(:CUF_IDCPFISCAL, :CUF_VLRDESCONTO)");
    comando.Parametros = {{QStringLiteral("CUF_IDCPFISCAL"), id},
                          {QStringLiteral("CUF_VLRDESCONTO"), 0}};
    ExecutarCorrecaoAuditada(FConexao, comando, QStringLiteral("CORRIGIR_DESCONTO"),
                             QStringLiteral("Correcao solicitada pelo operador"), id);
    TMensagemControl::ShowAviso(QStringLiteral("Aviso"),
                                QStringLiteral("Registro de Itens Atualizados com Sucesso!"));
}

bool TAcoesDivergencia::ReconstruirItens(const TLinhaDivergencia& linha) {
    return Reconstruir(linha, true);
}

bool TAcoesDivergencia::ReconstruirPagamentos(const TLinhaDivergencia& linha) {
    return Reconstruir(linha, false);
}

// Shared by both rebuilds; itens picks the items or the payments. Nothing is written until both
// questions and the authorisation have passed, and a stop at one of them returns false, while a
// failed precondition throws.
bool TAcoesDivergencia::Reconstruir(const TLinhaDivergencia& linha, bool itens) {
    ValidarAcaoManual(linha.Id);
    if (!Sim(kAtencao,
             QString::fromUtf8(
                 "Atenção, antes de prosseguir você tem de conferir se o XML do Arquivo é "
                 "idêntico ao XML da SEFAZ através do processo de consulta do Site da SEFAZ. "
                 "Cuidado!!! Informações divergentes podem acarretar Multas!"))) {
        return false;
    }
    // An unset Autorizar refuses, so a window that forgets to provide it cannot rebuild anything.
    if (!Autorizar || !Autorizar()) {
        return false;
    }
    if (!Sim(kAtencao, QString::fromUtf8("Confirma que o XML foi conferido e é idêntico ao XML "
                                         "da SEFAZ através do processo de consulta do Site da "
                                         "SEFAZ."))) {
        return false;
    }
    const QString xml = QString::fromUtf8(linha.XML).trimmed();
    if (itens) {
        // The qualified name is needed: inside the class, the plain name finds the member that
        // takes a row and hides the namespace function.
        tools::xmlexport::ReconstruirItens(FConexao, xml, linha.Id, FExecucao);
        TMensagemControl::ShowAviso(QStringLiteral("Aviso"),
                                    QStringLiteral("Itens reconstruidos, conferidos e auditados."));
    } else {
        tools::xmlexport::ReconstruirPagamentos(FConexao, xml, linha.Id, FExecucao);
        TMensagemControl::ShowAviso(
            QStringLiteral("Aviso"),
            QStringLiteral("Pagamentos reconstruidos, conferidos e auditados."));
    }
    return true;
}

void TAcoesDivergencia::CopiarChave(const TLinhaDivergencia& linha) {
    if (Copiar) {
        Copiar(linha.Chave.trimmed());
    }
    // Without a configured page the action ends after the copy, with no question asked.
    const QString pagina = ConfigINI().EnderecoConsultaNFCe();
    if (pagina.isEmpty()) {
        return;
    }
    // Only mrNo keeps the page closed here, the reverse of Sim(), where only mrYes goes ahead.
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação"),
            QString::fromUtf8("A chave foi copiada para a área de transfência, deseja abrir a "
                              "página da SEFAZ para consulta ?")) != framework::mrNo) {
        AbrirEndereco(pagina);
    }
}

QString TAcoesDivergencia::AbrirXML(const TLinhaDivergencia& linha) {
    const QString chave = linha.Chave.trimmed();
    // The key becomes part of a path, so its format is checked first; text such as "../" must not
    // choose the folder.
    if (!FormatoChaveAcesso(chave)) {
        throw EExportadorXML(QStringLiteral("Chave invalida para nome de arquivo: ") + chave);
    }
    const QString pasta =
        PastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : PastaPrograma;
    const QString caminho = QDir(pasta).filePath(chave + QStringLiteral("-NFCe.xml"));
    const QString quebra = QStringLiteral("\r\n\r\n");
    // The old file has to go first, because NewOnly below refuses to open a name that exists.
    if (QFileInfo::exists(caminho)) {
        QFile antigo(caminho);
        if (!antigo.remove()) {
            throw EExportadorXML(QStringLiteral("Erro ao deletar arquivo XML") + quebra +
                                 antigo.errorString());
        }
    }
    QFile arquivo(caminho);
    // The conditions run in order and stop at the first failure. A short write counts as one, and
    // flush brings out errors that buffering would hide until close.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        arquivo.write(linha.XML) != linha.XML.size() || !arquivo.flush()) {
        // Taken before close(), which clears the device's error text.
        const QString erro = arquivo.errorString();
        arquivo.close();
        throw EExportadorXML(QStringLiteral("Erro ao criar arquivo XML") + quebra + erro);
    }
    arquivo.close();
    if (!ExisteArquivoMascara(caminho)) {
        throw EExportadorXML(QString::fromUtf8("Não foi possível localizar o arquivo XML") +
                             quebra + caminho);
    }
    AbrirArquivo(caminho);
    return caminho;
}

// The sums are collected first, so the number of coupons is known before the first progress call
// and the query is closed by the time the callback runs.
platform::base::Currency SomarItensRegistros(
    platform::db::Connection& conexao, const QDate& inicial, const QDate& final,
    const std::function<void(int total, int posicao)>& progresso) {
    QVector<platform::base::Currency> somas;
    {
        platform::db::Query q(conexao);
        // A coupon without active items yields 0 through COALESCE, so it still counts as a step of
        // the progress.
        q.SetSQL(QStringLiteral(
            "SELECT C.CUF_IDCPFISCAL, (SELECT COALESCE(SUM(I.CFI_VLRTOTAL), 0) FROM "
            "TBCUPOMFISCALITEM I WHERE I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL AND I.CFI_CANCELADO "
            "= 'N') FROM TBCUPOMFISCAL C WHERE C.DFE_MODELO = 65 AND C.CUF_CANCELADO = 'N' AND "
            "CAST(C.CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
        for (q.Open(); !q.Eof(); q.Next()) {
            somas << q.Fields(1).AsCurrency();
        }
        q.Close();
    }
    platform::base::Currency total;
    for (int i = 0; i < somas.size(); ++i) {
        // Positions start at 1: three coupons report (3,1), (3,2) and (3,3), each before its value
        // is added. An empty period reports nothing.
        if (progresso) {
            progresso(int(somas.size()), i + 1);
        }
        total += somas[i];
    }
    return total;
}

}  // namespace tools::xmlexport
