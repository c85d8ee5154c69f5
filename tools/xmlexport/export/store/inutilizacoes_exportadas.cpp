/*
 * Gathers the inutilizações into the exporter's store first and writes files from the store alone.
 * LerInutilizacoesTabela fills the store from the back office and, when asked, from each terminal;
 * GerarXMLInutilizacoes then loads it for one CNPJ and environment. Between the two steps the back
 * office's protocols are compared with the stored ones, so a protocol without its XML stops the
 * run before a file is written or the report table is emptied.
 */
#include "tools/xmlexport/export/store/inutilizacoes_exportadas.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/fiscalxml/core/inutilizacao.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <QSet>

namespace tools::xmlexport {

namespace {

const QString kTabelaRetaguarda = QStringLiteral("TB_NFELETRONICA_INUTILIZACAO");
// This schema names the receipt DT_RECEBIMENTO.
const QString kDataRetaguarda = QStringLiteral("DT_RECEBIMENTO");

// The model of the inutilização request in the text; empty when it holds none.
QString ModeloInutilizacao(const QString& xml) {
    // The nodes found below are raw pointers into the tree that documento keeps alive, so the text
    // is taken out as a QString before this function returns.
    const auto documento = CarregarXML(xml);
    _xmlNode* inut = LocalizarElementoFiscal(documento->Raiz(), "inutNFe");
    _xmlNode* info = inut ? FilhoFiscal(inut, "infInut") : nullptr;
    // A text without inutNFe or infInut gives an empty model, which the caller's comparison with
    // "65" rejects like any other model.
    return info ? TextoFilhoFiscal(info, "mod") : QString();
}

// The model-65 protocols of the back-office table received in the period.
QSet<QString> ProtocolosRetaguarda(platform::db::Connection& conexao, const QDate& inicial,
                                   const QDate& final) {
    // Protocols are trimmed here and in the caller's set, so padding in a column cannot make two
    // equal ones differ.
    QSet<QString> protocolos;
    platform::db::Query q(conexao);
    // The cast drops the time of day: with FINAL at 2025-03-31, a receipt at 23:59 that day is in
    // and one at 00:00 on 1 April is out.
    q.SetSQL(
        QStringLiteral("SELECT PROTOCOLO FROM TB_NFELETRONICA_INUTILIZACAO WHERE MODELO = 65 "
                       "AND CAST(DT_RECEBIMENTO AS DATE) BETWEEN :INICIAL AND :FINAL"));
    q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
    q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
    for (q.Open(); !q.Eof(); q.Next()) {
        protocolos.insert(q.Fields(0).AsString().trimmed());
    }
    return protocolos;
}

}  // namespace

void LerInutilizacoesTabela(platform::db::Connection& conexao, const QString& tabela,
                            const QString& campoData, const QDate& inicial, const QDate& final,
                            const QString& cnpj, int ambiente) {
    // The table and its XML column are optional, so their absence ends the reading quietly; the
    // date column is demanded only once both are there.
    if (!TabelaExiste(conexao, tabela) || !CampoExiste(conexao, tabela, QStringLiteral("XML"))) {
        return;
    }
    ExigirCampos(conexao, tabela, {QStringLiteral("XML"), campoData});
    // Table and column names cannot be bound as parameters, so they are joined into the text. The
    // calls in GerarXMLInutilizacoes pass constants; the dates are bound.
    QString sql = QStringLiteral("SELECT XML FROM ") + tabela + QStringLiteral(" WHERE CAST(") +
                  campoData + QStringLiteral(" AS DATE) BETWEEN :INICIAL AND :FINAL");
    if (CampoExiste(conexao, tabela, QStringLiteral("MODELO"))) {
        sql += QStringLiteral("\nAND MODELO=65");
    }
    // The texts are all fetched first, and the inner block destroys the query before any of them
    // is parsed or stored.
    QStringList textos;
    {
        platform::db::Query q(conexao);
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
        for (q.Open(); !q.Eof(); q.Next()) {
            if (!q.Fields(0).IsNull()) {
                textos << q.Fields(0).AsString();
            }
        }
    }
    for (const QString& xml : textos) {
        // The model in the XML decides, even for a row whose MODELO column says 65; for a table
        // without that column this is the only model filter.
        if (xml.trimmed().isEmpty() || ModeloInutilizacao(xml) != QLatin1String("65")) {
            continue;
        }
        GravarInutilizacao(xml.trimmed(), cnpj, ambiente);
    }
}

int GerarXMLInutilizacoes(const TExportacaoInutilizacoes& e, const QString& pasta,
                          TManifestoXML& manifesto, platform::db::MemoryTable& relatorio,
                          TLogTela& log) {
    LerInutilizacoesTabela(e.Conexao, kTabelaRetaguarda, kDataRetaguarda, e.Inicial, e.Final,
                           e.CNPJ, e.Ambiente);
    // Calling an empty std::function throws, so the unchecked box has to be tested for here.
    if (e.LerPDVs) {
        e.LerPDVs([&e](platform::db::Connection& pdv) {
            LerInutilizacoesTabela(pdv, QStringLiteral("TB_NFE_INUTILIZACAO"),
                                   QStringLiteral("DTHRRECBTO"), e.Inicial, e.Final, e.CNPJ,
                                   e.Ambiente);
        });
    } else {
        log.AdicionarLog(
            QStringLiteral("Inutilizacoes: lendo documentos existentes e cache de "
                           "arquivos; busca no PDV desmarcada."));
    }
    // Loaded only after both readings, so that it includes what they have just stored.
    const auto armazenadas = CarregarInutilizacoes(e.CNPJ, e.Ambiente);
    if (TabelaExiste(e.Conexao, kTabelaRetaguarda)) {
        ExigirCampos(e.Conexao, kTabelaRetaguarda,
                     {QStringLiteral("MODELO"), QStringLiteral("PROTOCOLO"), kDataRetaguarda});
        QSet<QString> conhecidos;
        for (int i = 0; i < armazenadas->RecordCount(); ++i) {
            conhecidos.insert(
                armazenadas->ValueAt(i, armazenadas->FieldIndex(QStringLiteral("PROTOCOLO")))
                    .toString()
                    .trimmed());
        }
        // With protocols A and B in the back office and only A stored, B stops the export here.
        for (const QString& protocolo : ProtocolosRetaguarda(e.Conexao, e.Inicial, e.Final)) {
            if (!conhecidos.contains(protocolo)) {
                throw EExportadorXML(
                    QStringLiteral("Inutilizacao conhecida sem XML completo; marque a busca no "
                                   "PDV para ler o documento existente."));
            }
        }
    }
    EsvaziarTabelaRelatorio(relatorio);
    int gravados = 0;
    for (int i = 0; i < armazenadas->RecordCount(); ++i) {
        // The lambda below reads the current row, so the move must come before any use of it.
        armazenadas->MoveTo(i);
        const QDateTime recebimento = armazenadas->Value(QStringLiteral("DTHRRECBTO")).toDateTime();
        // The store is loaded without dates, so the period is applied again here, both ends
        // included.
        if (recebimento.date() < e.Inicial || recebimento.date() > e.Final) {
            continue;
        }
        const auto valor = [&](const char* campo) {
            return armazenadas->Value(QString::fromLatin1(campo));
        };
        const QString nome = NomeArquivoInutilizacao(
            valor("CNPJ").toString(), valor("ANO").toInt(), valor("SERIE").toInt(),
            valor("NUM_INICIAL").toInt(), valor("NUM_FINAL").toInt());
        manifesto.Gravar(CaminhoNaPasta(pasta, nome), valor("XML").toString());
        ++gravados;
        // Values go in by position and must follow the report table's column order; the receipt
        // time fills two of the columns.
        relatorio.Append({recebimento, valor("ANO"), valor("NUM_INICIAL"), valor("NUM_FINAL"),
                          valor("SERIE"), valor("PROTOCOLO"), recebimento, valor("JUSTIFICATIVA")});
    }
    log.AdicionarLog(QStringLiteral("Inutilizacoes exportadas de XMLs existentes: ") +
                     QString::number(relatorio.RecordCount()));
    return gravados;
}

}  // namespace tools::xmlexport
