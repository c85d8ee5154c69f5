// "Apuração de ICMS" read from a real database holding purchase entries, outgoing notes and
// NFC-e, against the EFD's analytic sums (C190) of the same documents.
#include "analytics/reports/store/consulta_apuracao_icms_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QMap>

namespace analytics {
namespace {

const QString kDefinicao = QStringLiteral("ApuracaoIcmsTeste");
const QDate kDia(2025, 3, 7);

// The database shared by the fixture: it registers the connection definition the query class opens
// by name and creates the company row, without which Consultar would raise.
class BancoIcms {
public:
    BancoIcms() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
    }

private:
    // Must stay declared above Vendas: members are initialised in declaration order, and the
    // constructor builds Vendas from banco_.Params().
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class ApuracaoIcmsTest : public framework::teste::TesteComBanco<BancoIcms> {
protected:
    // The database is static in the fixture and can hold rows of an earlier test, so each test
    // starts by clearing the documents and creating its own product.
    void SetUp() override {
        v().LimparDocumentos();
        // Items go before the entry headers they belong to. Leftover items would also shift the
        // item numbers that Entrada and Saida work out by counting.
        for (const char* t : {"TBNFSAIDAITEM", "TBNFENTRADAITEM", "TBNFENTRADA"})
            v().Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        produto = v().Produto(QStringLiteral("ITEM"));
    }
    static teste::TVendasTeste& v() { return banco_->Vendas; }

    // Adds one item to a purchase entry. A repeated id updates the header and appends another
    // item, so one entry can carry several CFOPs or tax cases. The situation defaults to "F", the
    // closed state that the report reads.
    void Entrada(int id, const QDate& dia, int cfop, double total, double base, double icms,
                 double isentas, const char* situacao = "F") const {
        v().Exec(
            "update or insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO, "
            "NFE_DTENTRADA, NFE_NUMERO) values (:I, :S, 'N', :D, :I) matching (NFE_IDNFENTRADA)",
            {id, QString::fromLatin1(situacao), dia});
        // The next item number is the count so far plus one: the second call for entry 1 finds one
        // item and writes number 2.
        const int item = v().Scalar(
                                "select count(*) + 1 from TBNFENTRADAITEM where "
                                "NFEI_IDNFENTRADA = :I",
                                {id})
                             .toInt();
        v().Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_QUANTIDADE, NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS, "
            "NFEI_VLRISENTASNTRIBUTADA, NFEI_VLRALIQUOTA) values (:I, :N, :P, :C, 1, :T, :B, :V, "
            ":X, 18)",
            {id, item, produto, cfop, total, base, icms, isentas});
    }
    // Adds one item to an outgoing note of series 1, with the same update-then-append scheme as
    // Entrada. The day serves as both issue date (at 9:00) and exit date, so the period check
    // gives the same answer for either.
    void Saida(int numero, const QDate& dia, int cfop, double total, double base, double icms,
               const char* cst = "00") const {
        v().Exec(
            "update or insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_DTSAIDA) values (:N, 1, 'E', 'S', 'N', :E, :D) "
            "matching (NFS_IDNFSAIDA, NFS_SERIE)",
            {numero, QDateTime(dia, QTime(9, 0)), dia});
        const int item = v().Scalar(
                                "select count(*) + 1 from TBNFSAIDAITEM where "
                                "NFSI_IDNFSAIDA = :N and NFSI_SERIE = 1",
                                {numero})
                             .toInt();
        v().Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTB, "
            "NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS) values (:N, 1, :I, :P, 1, :T, :C, "
            ":S, 18, :B, :V)",
            {numero, item, produto, total, cfop, QString::fromLatin1(cst), base, icms});
    }
    // Runs the real query and keys each line by kind and CFOP, such as "E1102", with the remaining
    // columns joined in one string. Two lines with the same key would leave just the later one.
    static QMap<QString, QString> Ler(const QDate& ini, const QDate& fim) {
        TDadosApuracaoICMS d;
        TConsultaApuracaoICMSFireDAC(kDefinicao).Consultar({ini, fim}, d);
        QMap<QString, QString> r;
        for (const TItemApuracaoICMS& i : d.Itens)
            r[i.Tipo + i.CFOP] = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                     .arg(i.Descricao, i.GrupoCFOP)
                                     .arg(i.Contabil, 0, 'f', 2)
                                     .arg(i.BaseICMS, 0, 'f', 2)
                                     .arg(i.Imposto, 0, 'f', 2)
                                     .arg(i.Isentas, 0, 'f', 2)
                                     .arg(i.Outras, 0, 'f', 2);
        return r;
    }

    int produto = 0;
};

TEST_F(ApuracaoIcmsTest, OneLinePerKindAndCfopAndTheExitsAgreeWithTheEfd) {
    Entrada(1, kDia, 1102, 100, 100, 18, 0);
    Entrada(1, kDia, 1102, 40, 0, 0, 40);          // exempt
    // Neither base nor exempt value is given, so the whole 50 is expected in the last column,
    // VL_OUTRAS.
    Entrada(2, kDia, 2102, 50, 0, 0, 0);           // other
    Entrada(3, kDia, 1102, 999, 999, 99, 0, "A");  // not closed
    Saida(11, kDia, 5102, 200, 200, 36);
    Saida(11, kDia, 5405, 30, 0, 0, "60");
    Saida(12, kDia.addDays(1), 6102, 80, 80, 9.6);
    // Dated 12 March, while the period read below ends on 8 March.
    Saida(13, kDia.addDays(5), 5102, 999, 999, 99);  // after the period
    const int nfce = v().Cupom(QDateTime(kDia, QTime(10, 0)), 0, 500);
    // Model 65 marks the coupon as an NFC-e; the coupon further down that keeps no model is
    // expected to stay out.
    v().Exec("update TBCUPOMFISCAL set DFE_MODELO = 65 where CUF_IDCPFISCAL = :C", {nfce});
    v().ItemCupom(nfce, 1, produto, 2, 25, 50);
    // Cancelled through the last argument. It shares day and model with the NFC-e above, so
    // cancellation is what must keep its 500 out.
    const int cancelada = v().Cupom(QDateTime(kDia, QTime(11, 0)), 0, 501, "S");
    v().Exec("update TBCUPOMFISCAL set DFE_MODELO = 65 where CUF_IDCPFISCAL = :C", {cancelada});
    v().ItemCupom(cancelada, 1, produto, 1, 500, 500);
    const int ecf = v().Cupom(QDateTime(kDia, QTime(12, 0)), 1, 502);  // no model: not read
    v().ItemCupom(ecf, 1, produto, 1, 700, 700);

    const QMap<QString, QString> r = Ler(kDia, kDia.addDays(1));
    // The two items of entry 1 add up in one line: 100 + 40 = 140 in total, 100 of base, 18 of
    // ICMS and 40 exempt. The 999 of the open entry is absent.
    EXPECT_EQ(r.value("E1102"), QStringLiteral("ENTRADAS 1 140.00 100.00 18.00 40.00 0.00"));
    EXPECT_EQ(r.value("E2102"), QStringLiteral("ENTRADAS 2 50.00 0.00 0.00 0.00 50.00"));
    // 200 from note 11 plus 50 from the NFC-e (2 x 25). Just the start of the line is compared
    // here; base and ICMS are checked against the EFD below.
    EXPECT_TRUE(r.value("S5102").startsWith(QString::fromUtf8("SAÍDAS 5 250.00")))
        << qPrintable(r.value("S5102"));
    EXPECT_EQ(r.value("S6102"), QString::fromUtf8("SAÍDAS 6 80.00 80.00 9.60 0.00 0.00"));
    // QMap returns its keys in ascending order, so this list is sorted too; a further CFOP from an
    // excluded document would show up here.
    EXPECT_EQ(r.keys(), (QStringList{"E1102", "E2102", "S5102", "S5405", "S6102"}));

    // Base and ICMS of the exits per CFOP as the EFD sums them (C190 of the notes and the NFC-e).
    TDadosApuracaoICMS d;
    TConsultaApuracaoICMSFireDAC(kDefinicao).Consultar({kDia, kDia.addDays(1)}, d);
    for (const TItemApuracaoICMS& i : d.Itens) {
        if (i.Tipo != QLatin1String("S"))
            continue;
        double base = 0, icms = 0;
        // Note 13 is left out because it lies after the period. The coalesce turns a note without
        // rows for this CFOP into zero, so both notes can be asked for each exit line.
        for (int nota : {11, 12}) {
            base += v().Scalar(
                           "select cast(coalesce(sum(VL_BC_ICMS), 0) as double precision) from "
                           "SP_SPED_FISCAL_REG_C190(:N, 1, 0, 0, 1) where CFOP = :C",
                           {nota, i.CFOP})
                        .toDouble();
            icms += v().Scalar(
                           "select cast(coalesce(sum(VL_ICMS), 0) as double precision) from "
                           "SP_SPED_FISCAL_REG_C190(:N, 1, 0, 0, 1) where CFOP = :C",
                           {nota, i.CFOP})
                        .toDouble();
        }
        // The NFC-e has its own C190 procedure and adds to the same sums, as the report merges
        // notes and coupons under one CFOP.
        base += v().Scalar(
                       "select cast(coalesce(sum(VL_BC_ICMS), 0) as double precision) from "
                       "SP_SPED_FISCAL_REG_C190_NFCE(:N) where CFOP = :C",
                       {nfce, i.CFOP})
                    .toDouble();
        icms += v().Scalar(
                       "select cast(coalesce(sum(VL_ICMS), 0) as double precision) from "
                       "SP_SPED_FISCAL_REG_C190_NFCE(:N) where CFOP = :C",
                       {nfce, i.CFOP})
                    .toDouble();
        // The sums are doubles, so they are compared within half a cent rather than for equality.
        EXPECT_NEAR(i.BaseICMS, base, 0.005) << qPrintable(i.CFOP);
        EXPECT_NEAR(i.Imposto, icms, 0.005) << qPrintable(i.CFOP);
    }
}

}  // namespace
}  // namespace analytics
