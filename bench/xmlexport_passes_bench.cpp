// xmlexport's value pass and protocol pass over the NFC-e of a month in a fresh embedded
// database (goal above 2,000 rows per second each, every XML carrying its protocol, so that no
// row needs a SEFAZ query), beside the NF-e reader's bare load of the same XMLs read from the
// same rows in the same run. Then the protocol pass with "Consultar e reconciliar NFC-e na
// SEFAZ" ticked against the local SEFAZ fake answering each query after a fixed delay: the
// same number of coupons with 10 % of them (signed, without protocol) needing a query, and a
// set of coupons all needing one; each queried row is completed with its protocol. Arguments:
// the number of coupons (default 50,000), the coupons of the all-queried run (default 5,000)
// and the fake's delay in milliseconds (default 5).
#include "bench/medicao_banco.h"
#include "dfe/config/core/ini_segredo.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/consistency/store/protocolos.h"
#include "tools/xmlexport/consistency/store/valores.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
using platform::db::Query;
namespace t = tools::xmlexport::teste;

struct TelaMuda : ITelaRoteiro {
    void LimparLog() override {}
    void AcrescentarLog(const QString&) override {}
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// The example note as an NFC-e of the key with its protocol (unsigned: neither pass checks the
// signature of a stored XML that carries its protocol).
QByteArray Xml(const QString& chave) {
    const QString exemplo = dfe::testing::ChaveExemplo();
    QString xml = dfe::testing::NFeExemplo(3);
    xml.replace(exemplo, chave)
        .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"));
    xml.remove(QRegularExpression(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)")));
    return (QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                           "versao=\"4.00\">") +
            xml +
            QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP"
                           "</verAplic><chNFe>%1</chNFe><dhRecbto>2025-01-15T10:00:05-03:00"
                           "</dhRecbto><nProt>135250000000001</nProt><cStat>100</cStat><xMotivo>"
                           "Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
                .arg(chave))
        .toUtf8();
}

// The example NFC-e as note `numero` of its own key, signed, without protocol.
QByteArray NFCeAssinada(int numero, QString& chave) {
    chave = t::ChaveNFCe(numero, 1, 10000000 + numero);
    QString xml = t::NFCe(1);
    xml.replace(t::ChaveNFCe(), chave);
    xml = SubstituirCampoXML(xml, QStringLiteral("nNF"), QString::number(numero));
    xml = SubstituirCampoXML(xml, QStringLiteral("cNF"), chave.mid(35, 8));
    xml = SubstituirCampoXML(xml, QStringLiteral("cDV"), chave.mid(43, 1));
    return t::Assinar(xml, "NFe", "infNFe").toUtf8();
}

struct TConsultas {
    double segundos = 0;
    int consultas = 0;
    int pendencias = 0;
};

// The protocol pass with the SEFAZ query ticked over `comProtocolo` coupons carrying their
// protocol and `semProtocolo` signed ones without, each authorised at the fake.
TConsultas PassoComConsultas(t::SefazFake& fake, ITelaRoteiro& tela, int comProtocolo,
                             int semProtocolo) {
    bench::BancoNovo banco(QStringLiteral("consultas.fdb"));
    Connection c(banco.params);
    c.Open();
    c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
    c.ExecSQL(QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                             "CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                             "WS_UF_DESTINO) values (1, ?, ?, 'H', 'SP')"),
              {t::SefazFake::NumeroSerie(),
               dfe::CifrarSegredoINI(t::kSenhaCertificadoTeste, t::kChaveSenhasTeste)});
    {
        const QByteArray xml = Xml(dfe::testing::ChaveExemplo());
        c.StartTransaction();
        Query q(c);
        q.SetSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, CUF_ECF, "
            "DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML) values (:I, :D, 'N', 1, 65, "
            ":K, :N, 1, :X)"));
        Query item(c);
        item.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_IDPRODUTO) values (:I, 1, 101)"));
        Query pagamento(c);
        pagamento.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, "
                           "CFF_IDFINALIZADORA, CFF_VALOR) values (:I, 1, 1, 10)"));
        const int total = comProtocolo + semProtocolo;
        int semFeitos = 0;
        for (int i = 1; i <= total; ++i) {
            // The coupons without protocol spread evenly among the others.
            const bool consultar = semProtocolo > 0 && qint64(i) * semProtocolo / total >
                                                           qint64(i - 1) * semProtocolo / total;
            if (consultar) {
                ++semFeitos;
                QString chave;
                const QByteArray assinada = NFCeAssinada(semFeitos, chave);
                fake.Responder(chave, t::RetConsSit(100, chave,
                                                    t::ProtNFe(chave, 100, 2,
                                                               QStringLiteral("135250000000077")),
                                                    {}, 2));
                q.SetParamValues(
                    {i, QDateTime(QDate(2025, 1, 15), QTime(10, 0)), chave, semFeitos, assinada});
            } else {
                q.SetParamValues({i, QDateTime(QDate(2025, 1, 1 + i % 28), QTime(10, 0)),
                                  dfe::testing::ChaveExemplo(), 1, xml});
            }
            q.ExecSQL();
            item.SetParamValues({i});
            item.ExecSQL();
            pagamento.SetParamValues({i});
            pagamento.ExecSQL();
        }
        c.Commit();
    }
    TLogTela log(tela);
    TEstadoExecucao estado;
    estado.CNPJ = t::kCNPJ;
    estado.Opcoes.DataInicial = QDate(2025, 1, 1);
    estado.Opcoes.DataFinal = QDate(2025, 1, 31);
    estado.Opcoes.ConsultarSemProtocolo = true;
    TConsultaSEFAZ sefaz(c, estado, log, fake.Acesso());
    TContextoRoteiro contexto{c, estado, log, sefaz};
    const qsizetype antes = fake.Consultadas().size();
    TConsultas r;
    const auto t0 = bench::Relogio::now();
    r.pendencias = VerificarProtocolos(contexto);
    r.segundos = bench::Segundos(t0);
    r.consultas = int(fake.Consultadas().size() - antes);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cupons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    const int todosConsultados = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5000;
    const int atrasoMs = argc > 3 ? std::max(0, std::atoi(argv[3])) : 5;
    QTemporaryDir logs;
    qputenv("MRL_EXPORTADOR_LOG", logs.path().toUtf8());
    bench::BancoNovo banco(QStringLiteral("passes.fdb"));
    Connection c(banco.params);
    c.Open();
    const QByteArray xml = Xml(dfe::testing::ChaveExemplo());
    {
        c.StartTransaction();
        Query q(c);
        q.SetSQL(QStringLiteral(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, CUF_ECF, "
            "DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_XML) values (:I, :D, 'N', 1, 65, "
            ":K, :N, 1, :X)"));
        for (int i = 1; i <= cupons; ++i) {
            q.SetParamValues({i, QDateTime(QDate(2025, 1, 1 + i % 28), QTime(10, 0)),
                              dfe::testing::ChaveExemplo(), 1, xml});
            q.ExecSQL();
        }
        c.Commit();
    }
    NovaExecucaoLog(QStringLiteral("bench"));
    TelaMuda tela;
    TLogTela log(tela);
    TEstadoExecucao estado;
    estado.Opcoes.DataInicial = QDate(2025, 1, 1);
    estado.Opcoes.DataFinal = QDate(2025, 1, 31);
    TConsultaSEFAZ sefaz(c, estado, log, TAcessoSEFAZ{});
    TContextoRoteiro contexto{c, estado, log, sefaz};

    // Baseline: the rows' XML read and loaded by the NF-e reader, nothing else.
    auto t = bench::Relogio::now();
    {
        dfe::nfe::TFxNFe nfe;
        Query q(c);
        int lidas = 0;
        for (q.Open(QStringLiteral("select DFE_XML from VW_CUPOMFISCAL where DFE_MODELO = 65"));
             !q.Eof(); q.Next()) {
            nfe.NotasFiscais().Clear();
            nfe.NotasFiscais().LoadFromString(QString::fromUtf8(q.Fields(0).AsBytes()), false);
            lidas += nfe.NotasFiscais().Count();
        }
        if (lidas != cupons) {
            std::fprintf(stderr, "carga: %d de %d\n", lidas, cupons);
            return 1;
        }
    }
    const double carga = bench::Segundos(t);
    t = bench::Relogio::now();
    const int pendenciasValores = VerificarValores(contexto);
    const double valores = bench::Segundos(t);
    t = bench::Relogio::now();
    const int pendenciasProtocolo = VerificarProtocolos(contexto);
    const double protocolos = bench::Segundos(t);

    t::SefazFake fake;
    fake.AoConsultar([atrasoMs](const QString&) { QThread::msleep(atrasoMs); });
    const int dezPorCento = std::max(1, cupons / 10);
    const TConsultas dez = PassoComConsultas(fake, tela, cupons - dezPorCento, dezPorCento);
    const TConsultas todos = PassoComConsultas(fake, tela, 0, todosConsultados);
    FecharLog();
    std::printf("cupons: %d\n", cupons);
    std::printf("carga XML (base): %.2f s, %.0f linhas/s\n", carga, cupons / carga);
    std::printf("passo de valores: %.2f s, %.0f linhas/s (pendencias %d)\n", valores,
                cupons / valores, pendenciasValores);
    std::printf("passo de protocolos, nenhuma consulta: %.2f s, %.0f linhas/s (pendencias %d)\n",
                protocolos, cupons / protocolos, pendenciasProtocolo);
    std::printf("SEFAZ fake com atraso de %d ms por consulta\n", atrasoMs);
    std::printf(
        "passo de protocolos, 10 %% consultados: %.2f s, %.0f linhas/s (%d cupons, %d "
        "consultas, pendencias %d)\n",
        dez.segundos, cupons / dez.segundos, cupons, dez.consultas, dez.pendencias);
    std::printf(
        "passo de protocolos, todos consultados: %.2f s, %.0f linhas/s (%d cupons, %d "
        "consultas, pendencias %d)\n",
        todos.segundos, todosConsultados / todos.segundos, todosConsultados, todos.consultas,
        todos.pendencias);
    std::printf("pico de memoria: %ld MB\n", bench::PicoMB());
    return 0;
}
