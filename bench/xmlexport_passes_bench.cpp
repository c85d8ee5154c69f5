// xmlexport's value pass and protocol pass over the NFC-e of a month in a fresh embedded
// database (goal above 2,000 rows per second each, every XML carrying its protocol, so that no
// row needs a SEFAZ query), beside the NF-e reader's bare load of the same XMLs read from the
// same rows in the same run. Argument: the number of coupons (default 50,000).
#include "bench/medicao_banco.h"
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

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
using platform::db::Query;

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cupons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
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
    FecharLog();
    std::printf("cupons: %d\n", cupons);
    std::printf("carga XML (base): %.2f s, %.0f linhas/s\n", carga, cupons / carga);
    std::printf("passo de valores: %.2f s, %.0f linhas/s (pendencias %d)\n", valores,
                cupons / valores, pendenciasValores);
    std::printf("passo de protocolos, nenhuma consulta: %.2f s, %.0f linhas/s (pendencias %d)\n",
                protocolos, cupons / protocolos, pendenciasProtocolo);
    std::printf("pico de memoria: %ld MB\n", bench::PicoMB());
    return 0;
}
