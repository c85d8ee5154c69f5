/*
 * Checks the EFD ICMS/IPI generation from the smallest rule up to the whole file: the E110
 * arithmetic on plain values, the stripping of document numbers, then full runs against a test
 * database. The database tests share one fixture, which empties and refills the tables before each
 * test, sets the options for March 2026 and reads the written file back as bytes. Helper functions
 * cut those bytes into records and fields, which are compared with literal values or with what the
 * stored procedures return. Fixture rows, options and expected values form one set, so a changed
 * row shifts totals in several tests. Tables of cases rerun the fixture's setup by hand between
 * cases.
 */
#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace tools::efdicmsipi {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;
using tools::sped::efd::TFxSPEDFiscal;
using tools::sped::efd::TRegistroE110;
using tools::sped::testing::CamposDaLinha;
using tools::sped::testing::LinhasDoArquivo;
using tools::sped::testing::VerificarArquivoSped;

// Parse's result is dereferenced without a check, so the text has to be a valid amount. The
// callers pass literals with a dot before the decimals, such as "2.5".
Currency Moeda(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// A file that can't be opened gives a marker text instead of empty bytes. A comparison then fails
// with "<ausente>" in its message, and a missing file can't be taken for an empty one.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The lines of one record type, each as its fields (REG first).
QList<QStringList> Registros(const QByteArray& bytes, const QString& reg) {
    // REG stays at index 0 of every inner list, so index n is the n-th field after REG. The
    // numeric indexes in the tests below all count this way.
    QList<QStringList> r;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList campos = CamposDaLinha(l);
        if (!campos.isEmpty() && campos.first() == reg) {
            r.append(campos);
        }
    }
    return r;
}

// The children of each C100 of the file (key: model and number), each as its fields.
QMap<QString, QList<QStringList>> FilhosDosDocumentos(const QByteArray& bytes, const QString& reg) {
    QMap<QString, QList<QStringList>> r;
    // Holds the key of the last C100 read. A child line carries no reference to its document, so
    // it belongs to the C100 above it, and the lines have to be walked in file order.
    QString documento;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList campos = CamposDaLinha(l);
        if (campos.isEmpty()) {
            continue;
        }
        if (campos.first() == QLatin1String("C100")) {
            // Index 4 is the model and index 7 the number, so the supplier's note 101 gets the key
            // "55;101". The series is not part of the key: two documents with the same model and
            // number would share one list.
            documento = campos[4] + QChar(';') + campos[7];
            // QMap's operator[] inserts an empty list when the key is new, so a document without
            // children of this type still has an entry in the result.
            r[documento];
        } else if (campos.first() == reg) {
            r[documento].append(campos);
        }
    }
    return r;
}

// Each case fills the assessment totals, applies one adjustment and computes E110 without a
// database. In the first case the adjustment raises the credit adjustments from 100 to 150, so the
// balance is 1000 - 300 - 150 = 550, and the deductions of 20 leave 530 to pay.
TEST(ApuracaoEfd, E110PelaRegraDoGuia) {
    struct Caso {
        const char* nome;
        // These amounts go into the assessment before the adjustment is applied. ajCreditosColuna
        // and deducoes are therefore starting values to which the adjustment may add: 100 plus 50
        // gives the 150 expected in the first case.
        const char *debitos, *creditos, *ajCreditosColuna, *credorAnt, *deducoes;
        // The fourth character picks the total that receives the amount. In the cases below, 0
        // goes to debit adjustments, 1 to reversed credits, 2 to credit adjustments, 3 to reversed
        // debits, 4 to deductions and 5 to DEB_ESP. An empty code comes with an amount of 0 and
        // changes nothing.
        const char* codigoAjuste;
        const char* ajuste;
        // VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB,
        // VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER, VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP
        const char* esperado[9];
    };
    // A negative result is not written as a balance; it becomes credit carried forward. With 1000
    // of debits, 300 of credits and 800 from the month before, the balance is 0 and 100 is
    // carried. Deductions can cause the same: 500 - 300 = 200, less 250, leaves nothing to pay and
    // 50 to carry. The special debit of 25 stays outside the balance, so the amount to pay remains
    // 0.
    const Caso casos[] = {
        {"débitos acima dos créditos e deduções",
         "1000",
         "300",
         "100",
         "0",
         "20",
         "MG029999",
         "50",
         {"0", "0", "150", "0", "550", "20", "530", "0", "0"}},
        {"créditos acima dos débitos",
         "200",
         "300",
         "0",
         "0",
         "0",
         "",
         "0",
         {"0", "0", "0", "0", "0", "0", "0", "100", "0"}},
        {"sem débitos",
         "0",
         "300",
         "0",
         "0",
         "0",
         "",
         "0",
         {"0", "0", "0", "0", "0", "0", "0", "300", "0"}},
        // The balance of 0 carries nothing forward.
        {"débitos iguais aos créditos e ajustes",
         "400",
         "300",
         "100",
         "0",
         "0",
         "",
         "0",
         {"0", "0", "100", "0", "0", "0", "0", "0", "0"}},
        {"saldo credor anterior",
         "1000",
         "300",
         "0",
         "800",
         "0",
         "",
         "0",
         {"0", "0", "0", "0", "0", "0", "0", "100", "0"}},
        {"deduções acima do saldo",
         "500",
         "300",
         "0",
         "0",
         "250",
         "",
         "0",
         {"0", "0", "0", "0", "200", "250", "0", "50", "0"}},
        {"ajuste de débito",
         "100",
         "0",
         "0",
         "0",
         "0",
         "MG009999",
         "10",
         {"10", "0", "0", "0", "110", "0", "110", "0", "0"}},
        {"estorno de crédito",
         "100",
         "50",
         "0",
         "0",
         "0",
         "MG019999",
         "10",
         {"0", "10", "0", "0", "60", "0", "60", "0", "0"}},
        {"estorno de débito",
         "100",
         "0",
         "0",
         "0",
         "0",
         "MG039999",
         "30",
         {"0", "0", "0", "30", "70", "0", "70", "0", "0"}},
        {"dedução",
         "100",
         "0",
         "0",
         "0",
         "0",
         "MG040003",
         "40",
         {"0", "0", "0", "0", "100", "40", "60", "0", "0"}},
        {"débito especial",
         "100",
         "100",
         "0",
         "0",
         "0",
         "MG050006",
         "25",
         {"0", "0", "0", "0", "0", "0", "0", "0", "25"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ApuracaoIcms a;
        a.totDebitos = Moeda(c.debitos);
        a.totCreditos = Moeda(c.creditos);
        a.totAjCreditos = Moeda(c.ajCreditosColuna);
        a.sldCredorAnt = Moeda(c.credorAnt);
        a.totDed = Moeda(c.deducoes);
        // Has to run before CalcularE110, which takes its figures from the totals in a. An
        // adjustment applied afterwards would not reach the record.
        AplicarAjusteApuracao(a, QString::fromLatin1(c.codigoAjuste), Moeda(c.ajuste));
        TRegistroE110 e;
        CalcularE110(a, e);
        // Same order as esperado in the case table. The index printed on a failure is the position
        // in both lists, so a new field has to be added at the same place in each.
        const Currency obtido[9] = {e.VL_TOT_AJ_DEBITOS,
                                    e.VL_ESTORNOS_CRED,
                                    e.VL_TOT_AJ_CREDITOS,
                                    e.VL_ESTORNOS_DEB,
                                    e.VL_SLD_APURADO,
                                    e.VL_TOT_DED,
                                    e.VL_ICMS_RECOLHER,
                                    e.VL_SLD_CREDOR_TRANSPORTAR,
                                    e.DEB_ESP};
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(obtido[i], Moeda(c.esperado[i])) << "campo " << i;
        }
        // The adjustment must leave the debits and the previous credit as they came in. A reversed
        // debit of 30 on 100, for instance, shows in its own field and VL_TOT_DEBITOS still says
        // 100.
        EXPECT_EQ(e.VL_TOT_DEBITOS, Moeda(c.debitos));
        EXPECT_EQ(e.VL_SLD_CREDOR_ANT, Moeda(c.credorAnt));
    }
}

// Two different filters: DigitosDocumento drops the punctuation but keeps letters, as a CNPJ may
// contain them, while SoDigitos keeps digits alone. A state registration of "ISENTO" therefore
// becomes empty, which is how supplier 10 ends up without one in record 0150.
TEST(DocumentosEfd, DigitosGuardamAsLetrasDoCnpj) {
    EXPECT_EQ(DigitosDocumento(QStringLiteral("12.ABC.345/01DE-35")),
              QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(DigitosDocumento(QStringLiteral("123.456.789-09")), QStringLiteral("12345678909"));
    EXPECT_EQ(SoDigitos(QStringLiteral("110.042.490.114")), QStringLiteral("110042490114"));
    EXPECT_EQ(SoDigitos(QStringLiteral("ISENTO")), QString());
}

// March 2026 of a shop: a supplier's entry with three lines, a CT-e, outgoing notes (series 1
// and 890, emitted and cancelled), an NFC-e and a cancelled one, two fiscal printers with a
// Z reduction each and their coupons, an issued and a cancelled CF-e SAT, an inventory.
class GeracaoEfd : public ::testing::Test {
protected:
    // One database serves the whole suite and SetUp clears its tables for each test. The default
    // locale is set for the whole process, so TearDownTestSuite sets it to C for the suites that
    // run afterwards.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    // Runs before each test and is also called by hand between the cases of a table, so it has to
    // bring tables, connections and options back to the same start. It does not touch pasta_: a
    // file written by an earlier case is still there after a second call.
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        arquivo_ = pasta_.filePath(QStringLiteral("SPEDFISCAL_11222333000181_202603_202603.txt"));
        // The test's own connection, apart from the one inside dm_. Fixture rows are written
        // through it, and the results of the preparation are read back through it.
        outra_ = std::make_unique<Connection>(banco_->Params());
        // Line tables come before their headers, and products, suppliers and customers after the
        // tables that refer to them, so no row loses its parent while it still exists. Units, tax
        // situations and CFOPs are not in the list, which is why the fixture writes them with
        // "update or insert".
        for (const char* tabela :
             {"TBNFENTRADAITEM", "TBNFENTRADA", "TBNFSAIDAITEM", "TBNFSAIDA", "TBEAN",
              "TBFORNECEDOR", "TBCLIENTE", "TBREDUCAOZ", "TBEMPRESAECF", "TBSPEDFISCAL_INVENTARIO",
              "TBINVENTARIOITEM", "TBINVENTARIO", "TBCUPOMFISCALITEM", "TBCUPOMFISCAL", "TBPRODUTO",
              "TBEMPRESA", "TB_CONTADOR"}) {
            outra_->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        }
        Fixture();
        dm_ = std::make_unique<TdtmConexao>(banco_->Params());
        // Starts again from the defaults so that changes made by a previous case don't leak into
        // the next one. What is set below are the values the expected records rely on.
        o_ = OpcoesEfdIcmsIpi();
        o_.dataInicial = QDate(2026, 3, 1);
        // The last day counts in full: outgoing note 1 is dated 31 March at 23:30 and is expected
        // in the file.
        o_.dataFinal = QDate(2026, 3, 31);
        o_.arquivo = arquivo_;
        // The inventory is chosen by its number and not by the period. Inventory 4 is dated 28
        // February, before the first day of the file, and still fills block H.
        o_.idInventario = 4;
        o_.codigoReceita = QStringLiteral("046-2");
        o_.vencimento = QDate(2026, 4, 15);
        o_.mesReferencia = QDate(2026, 3, 1);
    }

    // The literals hold accented text such as 'São Paulo', so they are read as UTF-8. Statements
    // that need bound values call outra_->ExecSQL directly.
    void Sql(const char* texto) { outra_->ExecSQL(QString::fromUtf8(texto)); }

    void Fixture() {
        // The statements run in the order written, headers before their lines. The amounts are
        // small enough to follow by hand into the totals: the ICMS of the outgoing notes, coupons
        // and SAT adds up to the 64.80 of debits in E110, and the 18.00 and 24.00 of the two
        // entries to the 42.00 of credits. A new taxed sale dated in March would change those
        // figures.
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_CNPJCPF, EMP_INSCESTRG, EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO, EMP_NUMERO, "
            "EMP_BAIRRO, EMP_FONE, EMP_EMAIL) values (1, 'Mercado Bom Preço Ltda', 'Bom Preço', "
            "'11.222.333/0001-81', '110.042.490.114', 'SP', 'São Paulo', '01001000', "
            "'Praça da Sé', '100', 'Sé', '1133334444', 'loja@bompreco.com.br')",
            "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUMERO, "
            "COMPLEMENTO, BAIRRO, CIDADE, UF, FONE, FAX, EMAIL) values (1, 'Ana Contadora', "
            "'12345678909', '1SP123456', '', '01001000', 'Rua Direita', '1', 'sala 2', "
            "'Centro', 'São Paulo', 'SP', '1133335555', '', 'ana@contab.com.br')",
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'Unidade')",
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('CX', "
            "'Caixa')",
            "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
            "SIT_TRIBUTA) values ('T', 'Tributado', 'S')",
            "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
            "SIT_TRIBUTA) values ('F', 'Substituição', 'N')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
            "(1102, 'Compra', 'S')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
            "(1403, 'Compra ST', 'S')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
            "(1353, 'Frete', 'S')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
            "(5102, 'Venda', 'S')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_FISCAL) values "
            "(5949, 'Outras', 'N')",
            // Products: 1 and 2 taxed at 18 %, 3 under substitution (CST 60), 4 a fixed asset
            // (type 8), 5 of type 99, 6 only in the inventory.
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (1, 'Arroz 5kg', '1006.30.21', 0, '00', 100, 18, "
            "'UN', '00', 'T')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (2, 'Feijão 1kg', '0713.33.19', 0, '00', 0, 18, "
            "'UN', '00', 'T')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (3, 'Refrigerante', '2202.10.00', 0, '60', 100, 18, "
            "'CX', '00', 'F')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (4, 'Balança', '8423.81.10', 0, '00', 100, 18, 'UN', "
            "'08', 'T')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (5, 'Sacola', '3923.21.90', 0, '00', 100, 18, 'UN', "
            "'99', 'T')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
            "PROD_IDSITTRIBUTARIA) values (6, 'Açúcar 1kg', '1701.99.00', 0, '00', 100, 18, "
            "'UN', '00', 'T')",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
            "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO, FOR_ENDNUMERO, "
            "FOR_ENDBAIRRO) values (10, 'J', 'Atacado Sul', '45.997.418/0001-53', 'ISENTO', "
            "'São Paulo', 'SP', 'Rua A', '5', 'Centro')",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
            "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO) values (11, "
            "'J', 'Transportes Rápidos', '33.000.167/0001-01', '110.042.490.114', 'São Paulo', "
            "'SP', 'Rua B')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_PRODUTORRURAL, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDERECO) values "
            "(20, 'João Produtor', 'F', '123.456.789-09', '110.042.490.114', 'S', 'Campinas', "
            "'SP', 'Sítio')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_PRODUTORRURAL, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDERECO) values "
            "(21, 'Maria Consumidora', 'F', '529.982.247-25', '110.042.490.114', 'N', "
            "'Campinas', 'SP', 'Rua C')",
            // The supplier's note of goods: lines at 18 %, one of them a CFOP not for the
            // file, and one of substitution.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_SPEDFISCAL, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
            "NFE_SERIE, NFE_CHAVE, NFE_VLRNOTAFISCAL, NFE_VLRPRODUTO, NFE_VLRBASEICMS, "
            "NFE_VLRICMS, NFE_VLRIPI) values (1, 10, 'F', 'S', '2026-03-02', '2026-03-03', 101, "
            "'55', '1', '35260345997418000153550010000001011000001010', 130, 120, 100, 18, 10)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
            "NFEI_VLRALIQUOTA, NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, "
            "NFEI_ICMS_VICMS, NFEI_VLRIPI) values (1, 1, 1, 'UN', 0, '00', 1102, 18, 2, 50, 50, "
            "9, 5)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
            "NFEI_VLRALIQUOTA, NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, "
            "NFEI_ICMS_VICMS, NFEI_VLRIPI) values (1, 2, 2, 'UN', 0, '00', 1102, 18, 1, 50, 50, "
            "9, 5)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
            "NFEI_VLRALIQUOTA, NFEI_QUANTDIGITADA, NFEI_VLRTOTAL) values (1, 3, 3, 'CX', 0, "
            "'60', 1403, 0, 4, 20)",
            // The CT-e of the carrier.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_SPEDFISCAL, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
            "NFE_SERIE, NFE_CHAVE, NFE_VLRNOTAFISCAL, NFE_VLRBASEICMS, NFE_VLRICMS) values "
            "(6, 11, 'F', 'S', '2026-03-12', '2026-03-12', 77, '57', '1', "
            "'35260333000167000101570010000000771000000770', 300, 200, 24)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, NFEI_VLRALIQUOTA, NFEI_BASEICMS, "
            "NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values (6, 1, 0, '20', 1353, 12, "
            "66.6667, 300, 200, 24)",
            // Outgoing notes: series 1 emitted (product 4), series 890 emitted (product 5),
            // series 1 cancelled.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_SITUACAO, "
            "NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE) values (1, 1, "
            "20, 'E', "
            "'2026-03-31 23:30:00', '55', 100, "
            "'35260311222333000181550010000000011000000011')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_IDCFOP, "
            "NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRTOTAL, NFSI_VLRBASEICMS, NFSI_VLRICMS) "
            "values (1, 1, 1, 4, 'UN', 0, '00', 5102, 18, 100, 100, 100, 18)",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_SITUACAO, "
            "NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE) values (2, 890, "
            "21, 'E', "
            "'2026-03-15 10:00:00', '55', 10, "
            "'35260311222333000181558900000000021000000021')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_IDCFOP, "
            "NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRTOTAL, NFSI_VLRBASEICMS, NFSI_VLRICMS) "
            "values (2, 890, 1, 5, 'UN', 0, '00', 5102, 18, 100, 10, 10, 1.8)",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_SITUACAO, "
            "NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE) values (3, 1, "
            "20, 'C', "
            "'2026-03-16 10:00:00', '55', 10, "
            "'35260311222333000181550010000000031000000031')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_VLRTOTAL) values (3, 1, 1, 1, "
            "'UN', 5102, 10)",
            // An NFC-e and a cancelled one.
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "DFE_MODELO, DFE_NUMERO, DFE_SERIE, CUF_ECF, DFE_CHAVE) values (1, "
            "'2026-03-05 10:00:00', 'N', 65, 10, 1, 3, "
            "'35260311222333000181650010000000101000000105')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO, CFOP) values (1, 1, 1, "
            "'UN', 1, 100, 'N', 5102)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "DFE_MODELO, DFE_NUMERO, DFE_SERIE, CUF_ECF, DFE_CHAVE) values (2, "
            "'2026-03-06 10:00:00', 'S', 65, 11, 1, 3, "
            "'35260311222333000181650010000000111000000110')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO, CFOP) values (2, 1, 1, "
            "'UN', 1, 30, 'N', 5102)",
            // Two fiscal printers with a reduction each; coupons of printer 3.
            "insert into TBEMPRESAECF (ECF_SEQUENCIAL, ECF_NUMSERIE, ECF_MODELO) values (3, "
            "'BE0123456789', 'MP-4200 FI')",
            "insert into TBEMPRESAECF (ECF_SEQUENCIAL, ECF_NUMSERIE, ECF_MODELO) values (4, "
            "'BE0999', 'MP-2100 TH')",
            "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSEQUENCIA, "
            "RDZ_CONTREDUCAO, RDZ_CONTREINICIO, RDZ_COOFINAL, RDZ_GTFINAL, RDZ_VLRVENDABRUTA) "
            "values (7, '2026-03-05 23:00:00', 3, 120, 1, 503, 99000.5, 130)",
            "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSEQUENCIA, "
            "RDZ_CONTREDUCAO, RDZ_CONTREINICIO, RDZ_COOFINAL, RDZ_GTFINAL, RDZ_VLRVENDABRUTA) "
            "values (8, '2026-03-06 23:00:00', 4, 10, 1, 20, 500, 0)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, CUF_ECF, "
            "CUF_COOCUPOM) values (11, '2026-03-05 10:00:00', 'N', 3, 501)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_SITTRIBUTARIA, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
            "CFI_CANCELADO, CFOP) values (11, 1, 1, 'UN', 1, '1800', 100, 0, 'N', 5102)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_SITTRIBUTARIA, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
            "CFI_CANCELADO, CFOP) values (11, 2, 3, 'CX', 1, 'F', 20, 0, 'N', 5102)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, CUF_ECF, "
            "CUF_COOCUPOM) values (12, '2026-03-05 11:00:00', 'S', 3, 502)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_SITTRIBUTARIA, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
            "CFI_CANCELADO, CFOP) values (12, 1, 1, 'UN', 1, '1800', 10, 0, 'N', 5102)",
            // Inventory 4: products 1 and 6.
            "insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
            "INV_DTINVENTARIO, INV_DTIMPRESSAO, INV_REFMES, INV_REFANO) values (4, 'F', "
            "'Balanço', '2026-02-28', '2026-03-01', 2, 2026)",
            "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, "
            "INVI_IDSITTRIBUTARIA, INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO) values (4, "
            "1, 'T', 18, 3, 10)",
            "insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, "
            "INVI_IDSITTRIBUTARIA, INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO) values (4, "
            "6, 'T', 18, 2, 5)",
        };
        for (const char* c : comandos) {
            // Puts the text of the statement into the message if a check fails while it runs, as
            // the loop index alone would not tell which insert it was.
            SCOPED_TRACE(c);
            Sql(c);
        }
        SatCupons();
    }

    // An issued CF-e SAT (product 2) and a cancelled one.
    void SatCupons() {
        // The pieces make 44 digits: 20 + 2 + 9 + 6 + 6 + 1. The company's CNPJ closes the first
        // piece, 59 repeats DFE_MODELO and 000123 repeats DFE_NUMERO of the first coupon below.
        const QString chave = QStringLiteral(
            "35260311222333000181"
            "59"
            "987654321"
            "000123"
            "000001"
            "4");
        outra_->ExecSQL(
            QStringLiteral(
                "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
                "DFE_MODELO, DFE_NUMERO, DFE_CHAVE) values (5, '2026-03-07 10:00:00', 'N', 59, "
                "123, ?)"),
            {chave});
        // The sale of 50.00 at product 2's rate of 18 % gives the 9.00 that the SAT adds to the
        // debits in E110.
        Sql("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO, CFOP) values (5, 1, 2, "
            "'UN', 1, 50, 'N', 5102)");
        // The cancelled coupon has no lines and carries the same key as the issued one, but number
        // 124. C800 is expected to say 000124, so the number has to come from DFE_NUMERO and not
        // from the digits of the key.
        outra_->ExecSQL(
            QStringLiteral(
                "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
                "DFE_MODELO, DFE_NUMERO, DFE_CHAVE) values (6, '2026-03-08 10:00:00', 'S', 59, "
                "124, ?)"),
            {chave});
    }

    // Runs the preparation and the generation; the file's bytes.
    QByteArray Gerar() {
        TFxSPEDFiscal fx;
        TGeracaoEfdIcmsIpi g(*dm_, fx);
        // The preparation changes rows that the generation then reads, so it goes first. Tests
        // that call g.Gerar themselves skip this step and work on the rows as the fixture left
        // them.
        g.Preparar(o_);
        g.Gerar(o_);
        // Copied into the fixture because g goes out of scope when this method returns.
        erros_ = g.Erros();
        return Ler(arquivo_);
    }

    // Lists every regular file of the folder, so a temporary file left beside the result shows up
    // as an extra name.
    QStringList Pasta() const { return QDir(pasta_.path()).entryList(QDir::Files); }

    static testsupport::BancoTeste* banco_;
    // Both connections are replaced by SetUp, also between the cases of a table. A reference
    // obtained from dm_ does not outlive the next SetUp.
    std::unique_ptr<Connection> outra_;
    std::unique_ptr<TdtmConexao> dm_;
    // Belongs to one test object and is removed with it, so tests don't see each other's files,
    // while the cases inside one test do.
    QTemporaryDir pasta_;
    QString arquivo_;
    OpcoesEfdIcmsIpi o_;
    QStringList erros_;
};

testsupport::BancoTeste* GeracaoEfd::banco_ = nullptr;

TEST_F(GeracaoEfd, ArquivoDoPeriodoPassaNoVerificadorEReproduzOsDados) {
    const QByteArray bytes = Gerar();
    // The verifier returns a list of problems, so an empty list means that the file follows the
    // layout. It runs before the field checks, which only look at chosen records.
    EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdIcmsIpi()),
              QStringList());
    EXPECT_EQ(Pasta(), QStringList{QFileInfo(arquivo_).fileName()});

    // Block 0: the company, the accountant, the participants by kind.
    const auto r0000 = Registros(bytes, QStringLiteral("0000"));
    ASSERT_EQ(r0000.size(), 1);
    // The CNPJ loses its punctuation, and the empty field after it is the place for a CPF, unused
    // for a company. The dates are written as day, month and year without separators.
    EXPECT_EQ(r0000[0].mid(1, 8),
              (QStringList{"020", "0", "01032026", "31032026", "Mercado Bom Preço Ltda",
                           "11222333000181", "", "SP"}));
    EXPECT_EQ(r0000[0][9], QStringLiteral("110042490114"));
    // The fixture gives the city by name and state only, so this municipality code for São Paulo
    // has to be found from those two.
    EXPECT_EQ(r0000[0][10], QStringLiteral("3550308"));
    EXPECT_EQ(r0000[0][13], QStringLiteral("A"));
    EXPECT_EQ(r0000[0][14], QStringLiteral("0"));
    const auto r0100 = Registros(bytes, QStringLiteral("0100"));
    ASSERT_EQ(r0100.size(), 1);
    EXPECT_EQ(r0100[0][1], QStringLiteral("Ana Contadora"));
    EXPECT_EQ(r0100[0][5], QStringLiteral("01001000"));
    EXPECT_EQ(r0100[0][8], QString());  // COMPL is not taken
    QStringList participantes;
    for (const QStringList& p : Registros(bytes, QStringLiteral("0150"))) {
        // Takes code, name, country, CNPJ, CPF and state registration. The code is a letter for
        // the kind, F for supplier or C for customer, and the row's id, which keeps ids of the two
        // tables from clashing.
        participantes << p.mid(1, 6).join(QChar(';'));
    }
    // The registration depends on the participant: "ISENTO" leaves it empty, customer 20 keeps
    // hers or his as a rural producer, and customer 21, with the same number stored but not a
    // producer, gets none. Customer 20 has two notes in the period and is listed once.
    EXPECT_EQ(participantes,
              (QStringList{"F10;Atacado Sul;1058;45997418000153;;",
                           "F11;Transportes Rápidos;1058;33000167000101;;110042490114",
                           "C20;João Produtor;1058;;12345678909;110042490114",
                           "C21;Maria Consumidora;1058;;52998224725;"}));
    // Product 1 is on the entry, on a coupon and in the inventory and must come out once. Products
    // 4 and 5 are only on outgoing notes and are not expected in the list.
    QStringList itens;
    for (const QStringList& p : Registros(bytes, QStringLiteral("0200"))) {
        itens << p[1] + QChar(';') + p[6] + QChar(';') + p[7];
    }
    // Profile A: the entries' items, the ECF's and the inventory's; the fixed asset has no
    // NCM, type 99 is written as such.
    EXPECT_EQ(itens,
              (QStringList{"1;00;10063021", "2;00;07133319", "3;00;22021000", "6;00;17019900"}));

    // Block C.
    QStringList notas;
    for (const QStringList& c : Registros(bytes, QStringLiteral("C100"))) {
        notas << QStringList{c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[11]}.join(QChar(';'));
    }
    // The entry comes first, then the outgoing notes by date (15, 16 and 31 March), then the
    // NFC-e. Series 890 gives situation 08 and a cancelled document 02. Cancelled ones keep model,
    // series and number but lose participant and value, although note 3 has a customer in its row.
    // The series is padded to three digits, the number is not.
    EXPECT_EQ(notas, (QStringList{"0;1;F10;55;00;001;101;130,00", "1;0;C21;55;08;890;2;10,00",
                                  "1;0;;55;02;001;3;", "1;0;C20;55;00;001;1;100,00",
                                  "1;0;;65;00;001;10;100,00", "1;0;;65;02;001;11;"}));
    EXPECT_EQ(Registros(bytes, QStringLiteral("C170")).size(), 3);  // the entry's lines only
    const auto c490 = Registros(bytes, QStringLiteral("C490"));
    QStringList analiticoEcf;
    for (const QStringList& c : c490) {
        analiticoEcf << c.mid(1, 6).join(QChar(';'));
    }
    // Built from the lines of coupon 11: 20.00 of the substituted product without base or tax, and
    // 100.00 at 18 %. The second row would show 110,00 if the 10.00 of the cancelled coupon 12
    // were counted. Printer 4 sold nothing and adds no row.
    EXPECT_EQ(analiticoEcf,
              (QStringList{"060;5102;0,00;20,00;0,00;0,00", "000;5102;18,00;100,00;100,00;18,00"}));
    // Each printer with a reduction gets its C400, also printer 4 with a gross sale of 0. The
    // cancelled coupon 502 has its own C460 beside 501, even though its value stays out of C490.
    EXPECT_EQ(Registros(bytes, QStringLiteral("C400")).size(), 2);
    EXPECT_EQ(Registros(bytes, QStringLiteral("C460")).size(), 2);
    QStringList sat;
    for (const QStringList& c : Registros(bytes, QStringLiteral("C800"))) {
        sat << c[1] + QChar(';') + c[2] + QChar(';') + c[3];
    }
    EXPECT_EQ(sat, (QStringList{"59;00;000123", "59;02;000124"}));

    // Block D: the CT-e with its analytic record.
    const auto d100 = Registros(bytes, QStringLiteral("D100"));
    ASSERT_EQ(d100.size(), 1);
    // The CT-e is stored in the same table as the supplier's notes. Its model, 57, sends it to
    // block D, and the list of C100 above doesn't contain it.
    EXPECT_EQ(d100[0][4], QStringLiteral("57"));
    EXPECT_EQ(Registros(bytes, QStringLiteral("D190")).size(), 1);

    // Block E: the assessment and, when ICMS is due, its obligation.
    const auto e110 = Registros(bytes, QStringLiteral("E110"));
    ASSERT_EQ(e110.size(), 1);
    // Debits: the notes' 18.00 and 1.80, the NFC-e's 18.00, the ECF's 18.00 and the SAT's
    // 9.00; credits: the entry's 18.00 and the CT-e's 24.00.
    EXPECT_EQ(e110[0].mid(1),
              (QStringList{"64,80", "0,00", "0,00", "0,00", "42,00", "0,00", "0,00", "0,00", "0,00",
                           "22,80", "0,00", "22,80", "0,00", "0,00"}));
    const auto e116 = Registros(bytes, QStringLiteral("E116"));
    ASSERT_EQ(e116.size(), 1);
    // The amount repeats the ICMS to pay from E110, 64.80 - 42.00 = 22.80. Due date, revenue code
    // and reference month come from the options set in SetUp, and the month is written without its
    // day.
    EXPECT_EQ(e116[0].mid(1),
              (QStringList{"000", "22,80", "15042026", "046-2", "", "", "", "", "032026"}));

    // Block H: the inventory at the product's base and rate.
    const auto h005 = Registros(bytes, QStringLiteral("H005"));
    ASSERT_EQ(h005.size(), 1);
    // The date is the inventory's own, not the day it was printed. The total is the sum of its
    // lines: 3 x 10.00 + 2 x 5.00 = 40.00.
    EXPECT_EQ(h005[0].mid(1, 3), (QStringList{"28022026", "40,00", "01"}));
    QStringList h010;
    // Quantities have three decimals, unit values six and totals two, so the text comparison also
    // fixes the number of decimals of each field.
    for (const QStringList& h : Registros(bytes, QStringLiteral("H010"))) {
        h010 << h.mid(1).join(QChar(';'));
    }
    // By description (Açúcar before Arroz); the product is its own account.
    EXPECT_EQ(h010, (QStringList{"6;UN;2,000;5,000000;10,00;0;;;6;0,00",
                                 "1;UN;3,000;10,000000;30,00;0;;;1;0,00"}));
    QStringList h020;
    for (const QStringList& h : Registros(bytes, QStringLiteral("H020"))) {
        h020 << h.mid(1).join(QChar(';'));
    }
    // The unit value at the product's base and rate: 5.00 and 10.00 at 18 %.
    EXPECT_EQ(h020, (QStringList{"000;5,00;0,90", "000;10,00;1,80"}));

    // Block 1: every indicator "N".
    const auto r1010 = Registros(bytes, QStringLiteral("1010"));
    ASSERT_EQ(r1010.size(), 1);
    // Starts at 1 to skip REG. The loop follows the size of the record and so covers each
    // indicator the layout has.
    for (int i = 1; i < r1010[0].size(); ++i) {
        EXPECT_EQ(r1010[0][i], QStringLiteral("N")) << i;
    }
}

}  // namespace
}  // namespace tools::efdicmsipi

namespace tools::efdicmsipi {
namespace {

// The lines of the period read beside the documents give each note's C170 and C190 and each
// NFC-e's totals and C190 exactly as the per-document procedures do: lines stored out of item
// order, values of four decimals on the rounding edge, a reduced base, null values and CFOP,
// a cancelled line, a line without product.
TEST_F(GeracaoEfd, LinhasDoPeriodoDaoOsValoresDosProcedimentosPorDocumento) {
    // Product 7 is made for awkward results: a base of 33.3333 %, a rate with three decimals and a
    // description with blanks around it.
    Sql("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
        "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, "
        "PROD_IDSITTRIBUTARIA) values (7, '  Leite 1l ', '0401.10.10', 0, '20', 33.3333, "
        "17.505, 'UN', '00', 'T')");
    // Note 9 has number 909, which is the part of the C100 key used later to find its children.
    Sql("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
        "NFE_SPEDFISCAL, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, "
        "NFE_SERIE, NFE_VLRNOTAFISCAL) values (9, 10, 'F', 'S', '2026-03-09', '2026-03-10', "
        "909, '55', '1', 200)");
    // The second value of each row is the item number. The rows are stored as 3, 1, 2, 4, 5, so
    // the file has the right sequence only if the lines are sorted by it. Totals such as 20.005
    // and 10.005 sit on the edge between two cents, where rounding each line or only the sum gives
    // different results.
    for (const char* item : {
             "(9, 3, 1, 'un', 0, '00', 1102, 18, 1.5, 33.3355, 0.005, 33.3305, 5.9995, 0, 0, "
             "0, 1.2345, 100, ' 5', 33.3305, 1.65, 0.5495)",
             "(9, 1, 7, 'UN', 0, '20', 1102, 12.005, 2, 100.005, 0, 33.335, 4.0002, 0, 0, 0, 0, "
             "33.3333, '50', 0, 0, 0)",
             "(9, 2, 3, 'CX', 0, '60', 1403, 0, 3, 20.005, 0.0049, 0, 0, 25.555, 17.5, 2.2255, "
             "null, null, null, null, null, null)",
             "(9, 4, 1, 'UN', 0, '00', 1102, 18, 1, 10.005, 0, 10.005, 1.8009, 0, 0, 0, 0, 100, "
             "'50', 0, 0, 0)",
             "(9, 5, null, 'UN', 0, '00', null, null, 1, 7.775, 0, 0, 0, 0, 0, 0, 0, 100, '50', "
             "0, 0, 0)",
         }) {
        // The rows differ in which values are null, so the whole tuple is pasted in as SQL text.
        // The temporary byte array lives until Sql returns, which is what makes constData usable
        // here.
        Sql(QStringLiteral("insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
                           "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, "
                           "NFEI_IDCFOP, NFEI_VLRALIQUOTA, NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, "
                           "NFEI_VLRDESCONTO, NFEI_ICMS_VBC, NFEI_ICMS_VICMS, "
                           "NFEI_VLRBASEICMSST, NFEI_ICMSST_PICMSST, NFEI_VLRICMSST, "
                           "NFEI_VLRIPI, NFEI_BASEICMS, NFEI_PIS_CST, NFEI_PIS_BC, "
                           "NFEI_PIS_ALIQUOTA, NFEI_PIS_VALOR) values %1")
                .arg(QLatin1String(item))
                .toUtf8()
                .constData());
    }
    Sql("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
        "DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (30, '2026-03-12 09:00:00', 'N', 65, 30, 1, "
        "'35260311222333000181650010000000301000000300')");
    // Coupon 31 is a day earlier than coupon 30, so order by number and order by date disagree.
    // Its CUF_CANCELADO is null, neither 'N' nor 'S'.
    Sql("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
        "DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (31, '2026-03-11 09:00:00', null, 65, 31, 1, "
        "'35260311222333000181650010000000311000000310')");
    for (const char* item : {
             "(30, 2, 7, 10.15, 0.004, 0.001, 0.0049, 0, 'N', 5405)",
             "(30, 1, 7, 0.15, 0, 0, 0, 0, 'N', null)",
             "(30, 3, 1, 99, 0, 0, 0, 0, 'S', 5102)",
             "(30, 4, null, 5.555, 0, 0, 0, 0, 'N', 5102)",
             "(30, 5, 1, 20.005, 0.0051, 0, 0.015, 0.0001, null, 5102)",
             "(31, 1, 1, null, 0, 0, 0, 0, 'N', 5102)",
             "(31, 2, 7, 3.335, 0, 0, 0, 0, 'N', 5102)",
         }) {
        Sql(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_IDPRODUTO, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
                           "CFI_VLRDESCONTO_RATEIO, CFI_VLRACRESCIMO, CFI_VLRACRESCIMO_RATEIO, "
                           "CFI_CANCELADO, CFOP) values %1")
                .arg(QLatin1String(item))
                .toUtf8()
                .constData());
    }
    // The file is generated before the procedures are asked, so both sides work on the rows as the
    // preparation left them.
    const QByteArray bytes = Gerar();
    const auto c170 = FilhosDosDocumentos(bytes, QStringLiteral("C170"));
    const auto c190 = FilhosDosDocumentos(bytes, QStringLiteral("C190"));

    // Paired with EncerrarLeituraGeracao near the end of the test. The procedures opened through
    // dm_ below are all read and closed between the two calls.
    dm_->IniciarLeituraGeracao();
    // Two decimals and a decimal comma, as in the file, so that the amounts can be compared as
    // text and a difference of one cent is visible.
    const auto dinheiro = [](const Query& q, const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsCurrency().ToString(2, QChar(','));
    };
    const auto texto = [](const Query& q, const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsString();
    };
    // The file writes the ICMS situation in three digits and the CFOP in four.
    const auto Cst = [](const QString& t) { return t.rightJustified(3, QChar('0')); };
    // A null CFOP read as empty text becomes "0000".
    const auto Cfop = [](const QString& t) { return t.rightJustified(4, QChar('0')); };
    // Every supplier's note of the period: its lines and analytic rows by the procedures.
    for (const auto& [id, numero] : {std::pair{1, "101"}, std::pair{9, "909"}}) {
        SCOPED_TRACE(numero);
        QList<QStringList> linhas;
        // Abrir returns a reference to a query that this test doesn't own. It is closed by hand
        // once read, before the next one is opened.
        Query& i = dm_->Abrir(QStringLiteral("qrRegC170"),
                              {{QStringLiteral("ID_NF"), id}, {QStringLiteral("ID_TIPO"), "E"}});
        for (; !i.Eof(); i.Next()) {
            // An absent PIS situation has to stay empty. Padding it without the test below would
            // turn it into "00", which is a value and not a blank.
            const QString pis = texto(i, "CST_PIS");
            linhas << QStringList{texto(i, "NUM_ITEM"),
                                  texto(i, "COD_ITEM"),
                                  texto(i, "DESCR_COMPL").trimmed(),
                                  texto(i, "UNID").trimmed(),
                                  dinheiro(i, "VL_ITEM"),
                                  dinheiro(i, "VL_DESC"),
                                  Cst(texto(i, "CST_ICMS")),
                                  Cfop(texto(i, "CFOP")),
                                  dinheiro(i, "VL_BC_ICMS"),
                                  dinheiro(i, "ALIQ_ICMS"),
                                  dinheiro(i, "VL_ICMS"),
                                  dinheiro(i, "VL_BC_ICMS_ST"),
                                  dinheiro(i, "ALIQ_ST"),
                                  dinheiro(i, "VL_ICMS_ST"),
                                  dinheiro(i, "VL_IPI"),
                                  pis.isEmpty() ? pis : pis.rightJustified(2, QChar('0'))};
        }
        i.Close();
        QList<QStringList> doArquivo;
        // value returns an empty list for a note that is not in the file, so the comparison fails
        // instead of reading out of range. The indexes follow the order of the list built above
        // and leave out fields that are not compared, such as the quantity at index 4.
        for (const QStringList& c : c170.value(QStringLiteral("55;") + numero)) {
            doArquivo << QStringList{c[1],  c[2],  c[3],  c[5],  c[6],  c[7],  c[9],  c[10],
                                     c[12], c[13], c[14], c[15], c[16], c[17], c[23], c[24]};
        }
        // List equality also compares size and sequence, so a missing line or lines in stored
        // instead of item order fail here too.
        EXPECT_EQ(doArquivo, linhas);

        QList<QStringList> analiticos;
        Query& a = dm_->Abrir(QStringLiteral("qrRegC190"), {{QStringLiteral("PAR_IDNF"), id},
                                                            {QStringLiteral("PAR_ENTRADAS"), 1}});
        for (; !a.Eof(); a.Next()) {
            analiticos << QStringList{Cst(texto(a, "CST_ICMS")),    Cfop(texto(a, "CFOP")),
                                      dinheiro(a, "ALIQ_ICMS"),     dinheiro(a, "VL_OPR"),
                                      dinheiro(a, "VL_BC_ICMS"),    dinheiro(a, "VL_ICMS"),
                                      dinheiro(a, "VL_BC_ICMS_ST"), dinheiro(a, "VL_ICMS_ST"),
                                      dinheiro(a, "VL_RED_BC"),     dinheiro(a, "VL_IPI")};
        }
        a.Close();
        QList<QStringList> analiticosDoArquivo;
        for (const QStringList& c : c190.value(QStringLiteral("55;") + numero)) {
            // The ten fields after REG, from the ICMS situation to the IPI, in the order in which
            // the procedure's row is put together above.
            analiticosDoArquivo << c.mid(1, 10);
        }
        EXPECT_EQ(analiticosDoArquivo, analiticos);
    }
    // Every NFC-e: its totals and analytic rows by the procedures.
    const auto c100 = Registros(bytes, QStringLiteral("C100"));
    Query& nfce = dm_->Abrir(QStringLiteral("qryRegC100_NFCE"),
                             {{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                              {QStringLiteral("DT_FINAL"), o_.dataFinal}});
    struct Cupom {
        int id;
        QString numero, situacao;
        QStringList totais;
    };
    // The coupons are copied first so that the query can be closed before another one is opened
    // for each of them.
    std::vector<Cupom> cupons;
    for (; !nfce.Eof(); nfce.Next()) {
        cupons.push_back({nfce.FieldByName(QStringLiteral("ID_CPFISCAL")).AsInteger(),
                          texto(nfce, "NUM_DOC"), texto(nfce, "COD_SIT"),
                          QStringList{dinheiro(nfce, "VL_DOC"), dinheiro(nfce, "VL_DESC"),
                                      dinheiro(nfce, "VL_MERC"), dinheiro(nfce, "VL_BC_ICMS"),
                                      dinheiro(nfce, "VL_ICMS")}});
    }
    nfce.Close();
    // Collected apart from the values, to compare the sequence of all NFC-e, cancelled ones
    // included, once the loop is over.
    QStringList ordemDoArquivo, ordem;
    for (const QStringList& c : c100) {
        if (c[4] == QLatin1String("65")) {
            ordemDoArquivo << c[7];
        }
    }
    for (const Cupom& cupom : cupons) {
        SCOPED_TRACE(cupom.numero.toStdString());
        ordem << cupom.numero;
        // A coupon in any situation but 00 is written without values and has nothing to compare.
        // Its number was already added to ordem, so its place in the file is still checked.
        if (cupom.situacao != QLatin1String("00")) {
            continue;
        }
        for (const QStringList& c : c100) {
            // If the number isn't found, nothing is compared here; the comparison of the two
            // sequences after the loop reports such a coupon. The indexes are total, discount,
            // goods, ICMS base and ICMS.
            if (c[4] == QLatin1String("65") && c[7] == cupom.numero) {
                EXPECT_EQ((QStringList{c[11], c[13], c[15], c[20], c[21]}), cupom.totais);
            }
        }
        QList<QStringList> analiticos;
        Query& a = dm_->Abrir(QStringLiteral("qryRegC190_NFCE"),
                              {{QStringLiteral("PAR_IDCPFISCAL"), cupom.id}});
        for (; !a.Eof(); a.Next()) {
            analiticos << QStringList{Cst(texto(a, "CST_ICMS")),    Cfop(texto(a, "CFOP")),
                                      dinheiro(a, "ALIQ_ICMS"),     dinheiro(a, "VL_OPR"),
                                      dinheiro(a, "VL_BC_ICMS"),    dinheiro(a, "VL_ICMS"),
                                      dinheiro(a, "VL_BC_ICMS_ST"), dinheiro(a, "VL_ICMS_ST"),
                                      dinheiro(a, "VL_RED_BC"),     dinheiro(a, "VL_IPI")};
        }
        a.Close();
        QList<QStringList> analiticosDoArquivo;
        for (const QStringList& c : c190.value(QStringLiteral("65;") + cupom.numero)) {
            analiticosDoArquivo << c.mid(1, 10);
        }
        EXPECT_EQ(analiticosDoArquivo, analiticos);
    }
    EXPECT_EQ(ordemDoArquivo, ordem);
    // Makes sure that the two coupons inserted above were really among those compared. Without
    // this, a query that returned neither of them would agree with a file that lacked both.
    EXPECT_TRUE(ordem.contains(QStringLiteral("30")) && ordem.contains(QStringLiteral("31")));
    // The assessment's debits: those the procedure computes from every coupon line.
    Query& e =
        dm_->Abrir(QStringLiteral("qrRegE110"), {{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                                 {QStringLiteral("DT_FINAL"), o_.dataFinal},
                                                 {QStringLiteral("PAR_NFENTRADA"), 1},
                                                 {QStringLiteral("PAR_NFSAIDA"), 1},
                                                 {QStringLiteral("PAR_CUPOM"), 1},
                                                 {QStringLiteral("PAR_CUPOMSAT"), 1},
                                                 {QStringLiteral("PAR_NFCE"), 1}});
    // Read before Close, as the value comes from the current row of the query.
    const QString debitosProcedimento = dinheiro(e, "VL_TOT_DEBITOS");
    e.Close();
    dm_->EncerrarLeituraGeracao();
    const auto e110 = Registros(bytes, QStringLiteral("E110"));
    ASSERT_EQ(e110.size(), 1);
    EXPECT_EQ(e110[0][1], debitosProcedimento);
}

// Runs the steps of the preparation one by one, without a file, and checks the rows they leave
// behind. The marks on the notes come first, once for each choice of groups, then products and
// coupon apportionment.
TEST_F(GeracaoEfd, PreparacaoCorrigeProdutosMarcaNotasERateiaCupons) {
    // Product flags and note flags: a CFOP not for the file on a second line of note 1.
    Sql("insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_VLRTOTAL) values (1, 1, 2, 1, 'UN', "
        "5949, 1)");
    // 'X' is neither of the two marks the step writes, so a note still showing 'X' was not
    // touched. The same reset is repeated for each case below.
    Sql("update TBNFENTRADA set NFE_SPEDFISCAL = 'X'");
    Sql("update TBNFSAIDA set NFS_SPEDFISCAL = 'X'");
    // Coupons with additions and discounts over three items of 10.00, one item alone, a
    // cancelled coupon, and a coupon whose items add up to zero.
    const auto cupom = [&](int id, const char* cancelado, const char* desconto,
                           const char* acrescimo) {
        // The amounts are bound as Currency values, so they reach the database without going
        // through text.
        outra_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                                       "CUF_CANCELADO, CUF_VLRDESCONTO, CUF_VLRACRESCIMO) values "
                                       "(?, '2026-03-20 10:00:00', ?, ?, ?)"),
                        {id, QString::fromLatin1(cancelado), QVariant::fromValue(Moeda(desconto)),
                         QVariant::fromValue(Moeda(acrescimo))});
    };
    const auto item = [&](int id, int n, const char* total) {
        // Both apportioned parts start at 7. A line that a step skips therefore keeps a value that
        // can't be mistaken for a result.
        outra_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, "
                                       "CFI_IDITEM, CFI_IDPRODUTO, CFI_VLRTOTAL, CFI_CANCELADO, "
                                       "CFI_VLRACRESCIMO_RATEIO, CFI_VLRDESCONTO_RATEIO) values "
                                       "(?, ?, 1, ?, 'N', 7, 7)"),
                        {id, n, QVariant::fromValue(Moeda(total))});
    };
    // 1.00 over three equal lines does not divide evenly. The addition is cut to two decimals,
    // 0.33 twice with 0.34 on the last line, and the discount to three, 0.333 twice and 0.334. The
    // last line takes the rest, so the parts add up to exactly 1.00.
    cupom(31, "N", "1", "1");
    item(31, 1, "10");
    item(31, 2, "10");
    item(31, 3, "10");
    // A single line takes the full amounts, 0.700 and 2.500.
    cupom(32, "N", "2.5", "0.7");
    item(32, 1, "4");
    // For the cancelled coupon the two steps differ: the addition of 3 reaches the line, while its
    // discount part keeps the 7 it started with.
    cupom(33, "S", "5", "3");
    item(33, 1, "8");
    // With lines adding up to zero there is no proportion to share by, and both parts keep their
    // 7.
    cupom(34, "N", "1", "1");
    item(34, 1, "0");

    struct Caso {
        const char* nome;
        bool entradas, saidas;
        const char* entrada;  // NFE_SPEDFISCAL of entry 1 afterwards
        const char* saida;    // NFS_SPEDFISCAL of note 1 afterwards
    };
    // Only the selected side is marked. With entries alone the outgoing note keeps its 'X', and
    // the other way round.
    const Caso casos[] = {
        {"nenhuma", false, false, "X", "X"},
        {"só entradas", true, false, "S", "X"},
        {"só saídas", false, true, "X", "N"},  // 5949 ("N") is read after 5102 ("S")
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("update TBNFENTRADA set NFE_SPEDFISCAL = 'X'");
        Sql("update TBNFSAIDA set NFS_SPEDFISCAL = 'X'");
        o_.entradas = c.entradas;
        o_.saidas = c.saidas;
        TFxSPEDFiscal fx;
        TGeracaoEfdIcmsIpi g(*dm_, fx);
        g.MarcarNotasSpedFiscal(o_);
        // Reads through the test's own connection, so the marks must have reached the database and
        // not just the session of dm_.
        Query q(*outra_);
        q.Open(QStringLiteral("select NFE_SPEDFISCAL from TBNFENTRADA where NFE_IDNFENTRADA = 1"));
        EXPECT_EQ(q.Fields(0).AsString(), QLatin1String(c.entrada));
        q.Open(QStringLiteral("select NFS_SPEDFISCAL from TBNFSAIDA where NFS_IDNFSAIDA = 1"));
        EXPECT_EQ(q.Fields(0).AsString(), QLatin1String(c.saida));
    }

    TFxSPEDFiscal fx;
    TGeracaoEfdIcmsIpi g(*dm_, fx);
    // The products are corrected directly in TBPRODUTO. The dots in the order of calls matter
    // little here, since the two apportionment steps work on different columns of the coupon
    // lines.
    g.AjustarProdutos();
    g.RatearAcrescimos(o_);
    g.RatearDescontos(o_);
    Query q(*outra_);
    q.Open(
        QStringLiteral("select PROD_IDPRODUTO, PROD_ICMS, PROD_BASEICMS from TBPRODUTO "
                       "where PROD_IDPRODUTO in (1, 2, 3) order by 1"));
    QStringList produtos;
    for (; !q.Eof(); q.Next()) {
        produtos << QStringLiteral("%1 %2 %3")
                        .arg(q.Fields(0).AsString(), q.Fields(1).AsString(),
                             q.Fields(2).AsString());
    }
    // 1 unchanged; 2 with rate 18 and base 0 gets base 100; 3 of CST 60 loses rate and base.
    EXPECT_EQ(produtos, (QStringList{"1 18 100", "2 18 100", "3 0 0"}));
    q.Open(
        QStringLiteral("select CFI_IDCPFISCAL, CFI_IDITEM, CFI_VLRACRESCIMO_RATEIO, "
                       "CFI_VLRDESCONTO_RATEIO from TBCUPOMFISCALITEM where CFI_IDCPFISCAL "
                       "between 31 and 34 order by 1, 2"));
    QStringList partes;
    for (; !q.Eof(); q.Next()) {
        // Three decimals are needed to tell the two rules apart: with two, the discount's 0.333
        // and the addition's 0.330 would look the same.
        partes << QStringLiteral("%1/%2 %3 %4")
                      .arg(q.Fields(0).AsString(), q.Fields(1).AsString(),
                           q.Fields(2).AsCurrency().ToString(3),
                           q.Fields(3).AsCurrency().ToString(3));
    }
    EXPECT_EQ(partes, (QStringList{"31/1 0,330 0,333", "31/2 0,330 0,333", "31/3 0,340 0,334",
                                   "32/1 0,700 2,500",
                                   // Cancelled: the addition is spread, the discount is not.
                                   "33/1 3,000 7,000",
                                   // Items adding up to zero: left as they were.
                                   "34/1 7,000 7,000"}));
}

// One case for each option that adds, drops or empties records. After the change to the options,
// the whole file must still pass the layout check, and the case then looks at the records the
// option governs.
TEST_F(GeracaoEfd, GruposPerfisEAproveitamentoDecidemOsBlocos) {
    struct Caso {
        const char* nome;
        // Gets the options after SetUp has filled them, and may also change rows, as the case with
        // the cancelled SAT coupon does.
        std::function<void(OpcoesEfdIcmsIpi&)> ajustar;
        std::function<void(const QByteArray&)> verificar;
    };
    // Turns off the groups of documents alone. Inventory, assessment and the other options keep
    // their values, which is why blocks E and H still have content.
    const auto nenhum = [](OpcoesEfdIcmsIpi& o) {
        o.entradas = o.saidas = o.saidasA1 = o.cupomFiscal = o.cupomSat = o.nfce = false;
    };
    // The first field of a block's opening record is "0" when the block has content and "1" when
    // it has none. A missing record gives an empty text and matches neither.
    const auto abertura = [](const QByteArray& b, const char* reg) {
        const auto r = Registros(b, QString::fromLatin1(reg));
        return r.isEmpty() ? QString() : r[0][1];
    };
    const Caso casos[] = {
        {"nenhum grupo", nenhum,
         [&](const QByteArray& b) {
             EXPECT_EQ(abertura(b, "C001"), QStringLiteral("1"));
             EXPECT_EQ(abertura(b, "D001"), QStringLiteral("1"));
             // Blocks 0, E, H and 1 are still filled.
             EXPECT_EQ(Registros(b, QStringLiteral("E110")).size(), 1);
             EXPECT_EQ(Registros(b, QStringLiteral("H010")).size(), 2);
             EXPECT_EQ(abertura(b, "1001"), QStringLiteral("0"));
         }},
        {"só SAT cancelado",
         [&](OpcoesEfdIcmsIpi& o) {
             nenhum(o);
             o.cupomSat = true;
             // Removes the issued coupon, lines before header, so that the cancelled one is the
             // only SAT coupon left. It must be enough to open block C with data.
             Sql("delete from TBCUPOMFISCALITEM where CFI_IDCPFISCAL = 5");
             Sql("delete from TBCUPOMFISCAL where CUF_IDCPFISCAL = 5");
         },
         [&](const QByteArray& b) {
             EXPECT_EQ(abertura(b, "C001"), QStringLiteral("0"));
             EXPECT_EQ(Registros(b, QStringLiteral("C800")).size(), 1);
         }},
        {"perfil B sem cupons detalhados", [](OpcoesEfdIcmsIpi& o) { o.perfil = 1; },
         [&](const QByteArray& b) {
             // Profile B drops the single coupons but keeps the lines of the entry: 1 selects B
             // and 2 selects C, while the default seen in the first test is A.
             EXPECT_TRUE(Registros(b, QStringLiteral("C460")).isEmpty());
             EXPECT_EQ(Registros(b, QStringLiteral("C170")).size(), 3);
             EXPECT_EQ(Registros(b, QStringLiteral("0000"))[0][13], QStringLiteral("B"));
         }},
        {"perfil C sem itens das notas", [](OpcoesEfdIcmsIpi& o) { o.perfil = 2; },
         [&](const QByteArray& b) {
             EXPECT_TRUE(Registros(b, QStringLiteral("C170")).isEmpty());
             EXPECT_TRUE(Registros(b, QStringLiteral("C460")).isEmpty());
             // With the dates alone only the inventory's items are listed.
             QStringList itens;
             for (const auto& r : Registros(b, QStringLiteral("0200"))) {
                 itens << r[1];
             }
             EXPECT_EQ(itens, (QStringList{"1", "6"}));
         }},
        {"sem entradas", [](OpcoesEfdIcmsIpi& o) { o.entradas = false; },
         [&](const QByteArray& b) {
             // The CT-e is one of the entries, so turning them off empties block D as well.
             EXPECT_EQ(abertura(b, "D001"), QStringLiteral("1"));
             EXPECT_TRUE(Registros(b, QStringLiteral("D100")).isEmpty());
         }},
        {"sem aproveitar IPI", [](OpcoesEfdIcmsIpi& o) { o.aproveitarIpi = false; },
         [&](const QByteArray& b) {
             // The first C100 is the supplier's note, stored with 10.00 of IPI, so a zero here
             // comes from the option and not from the data. The same amount has to vanish from the
             // line and from the analytic record.
             EXPECT_EQ(Registros(b, QStringLiteral("C100"))[0][24], QStringLiteral("0,00"));
             EXPECT_EQ(Registros(b, QStringLiteral("C170"))[0][23], QStringLiteral("0,00"));
             EXPECT_EQ(Registros(b, QStringLiteral("C190"))[0][10], QStringLiteral("0,00"));
         }},
        {"original, substituto, atividade",
         [](OpcoesEfdIcmsIpi& o) {
             o.tipoEscrituracao = 1;
             o.atividade = 1;
         },
         [&](const QByteArray& b) {
             EXPECT_EQ(Registros(b, QStringLiteral("0000"))[0][2], QStringLiteral("1"));
             EXPECT_EQ(Registros(b, QStringLiteral("0000"))[0][14], QStringLiteral("1"));
             // 0002 only for an industrial company.
             EXPECT_TRUE(Registros(b, QStringLiteral("0002")).isEmpty());
         }},
        {"sem apuração",
         [](OpcoesEfdIcmsIpi& o) {
             o.gerarApuracao = false;
             // An adjustment with an amount but no code stops the generation when there is an
             // assessment, as the next test shows. Without one it is ignored and no E111 is
             // written.
             o.ajusteValor = Moeda("50");
             o.ajusteCodigo.clear();
         },
         [&](const QByteArray& b) {
             // E110 itself is still written, with all its 14 amounts at zero, and without an
             // amount to pay there is no E116.
             EXPECT_EQ(Registros(b, QStringLiteral("E110"))[0].mid(1),
                       QStringList(14, QStringLiteral("0,00")));
             EXPECT_TRUE(Registros(b, QStringLiteral("E111")).isEmpty());
             EXPECT_TRUE(Registros(b, QStringLiteral("E116")).isEmpty());
         }},
        {"ajuste digitado",
         [](OpcoesEfdIcmsIpi& o) {
             // Code and description come in one text, as in a list to choose from. Only the part
             // before the dash goes into E111; the description written there is ajusteDescricao.
             o.ajusteCodigo = QStringLiteral(
                 "MG020002 - Apuração do ICMS; Outros créditos; referentes ao Valor total do "
                 "crédito presumido.");
             o.ajusteDescricao = QStringLiteral("Crédito presumido");
             o.ajusteValor = Moeda("2.8");
         },
         [&](const QByteArray& b) {
             const auto e111 = Registros(b, QStringLiteral("E111"));
             // Inside a lambda ASSERT leaves just the lambda, which is enough to protect the index
             // on the next line.
             ASSERT_EQ(e111.size(), 1);
             EXPECT_EQ(e111[0].mid(1), (QStringList{"MG020002", "Crédito presumido", "2,80"}));
             // The 2.80 enters as a credit adjustment and lowers the ICMS to pay from 22.80 to
             // 20.00.
             EXPECT_EQ(Registros(b, QStringLiteral("E110"))[0][7], QStringLiteral("2,80"));
             EXPECT_EQ(Registros(b, QStringLiteral("E110"))[0][12], QStringLiteral("20,00"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture doesn't override TearDown, so this call does nothing of its own. SetUp does
        // the work: it clears and refills the tables and resets the options.
        TearDown();
        SetUp();
        // Must come after SetUp, which would overwrite the options and bring back deleted rows.
        c.ajustar(o_);
        const QByteArray bytes = Gerar();
        EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdIcmsIpi()),
                  QStringList());
        c.verificar(bytes);
    }
}

// A run that ends early must leave the previous file byte for byte, no other file beside it and no
// open transaction. Three cases fail with a message and one is cancelled from outside.
TEST_F(GeracaoEfd, FalhaOuCancelamentoNaoDeixaArquivo) {
    {
        // The inner block destroys the QFile and so flushes and closes it before the first case
        // runs.
        QFile antigo(arquivo_);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
    }
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        const char* mensagem;  // empty for a cancel
    };
    // The cancel case has to stay last. It ends by writing a complete file, and a case after it
    // would no longer find the old content that the checks compare with.
    const Caso casos[] = {
        {"sem contador", [&] { Sql("delete from TB_CONTADOR"); },
         "Dados do contador não foram configurados!"},
        {"período de 2027",
         [&] {
             o_.dataInicial = QDate(2027, 1, 1);
             o_.dataFinal = QDate(2027, 1, 31);
         },
         "Versão do layout não implementada!"},
        {"ajuste sem código",
         [&] {
             o_.ajusteValor = Moeda("1");
             o_.ajusteCodigo.clear();
         },
         "Informe o código do ajuste da apuração/dedução"},
        {"cancelamento", [] {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp renews database and options but leaves the folder alone, so the old file is still
        // in place for each case.
        TearDown();
        SetUp();
        c.preparar();
        TFxSPEDFiscal fx;
        TGeracaoEfdIcmsIpi g(*dm_, fx);
        // An empty message marks the cancel case, and the handlers below use this flag to tell
        // which exception is the expected one.
        const bool cancelar = QByteArray(c.mensagem).isEmpty();
        int linhas = 0;
        g.SetProgressoItem([&](const QString&, int, int) { ++linhas; });
        // Cancels only after the first progress call, so the run is stopped when work has begun
        // and not before it starts. In the failure cases it returns false throughout.
        g.SetCancelado([&] { return cancelar && linhas > 0; });
        try {
            g.Gerar(o_);
            FAIL() << "gerou";
        } catch (const ECancelamentoEfd&) {
            // A failure case that ends as a cancel is caught here and reported, because cancelar
            // is false for it.
            EXPECT_TRUE(cancelar);
        } catch (const platform::base::EErro& e) {
            // In the cancel case the expected message is empty, so an error with a text is
            // reported as well.
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(Ler(arquivo_), QByteArray("antigo\r\n"));
        EXPECT_EQ(Pasta(), QStringList{QFileInfo(arquivo_).fileName()});
        // A transaction left open by the interrupted run would stay with the connection that dm_
        // goes on using.
        EXPECT_FALSE(dm_->Conexao().InTransaction());
        // The next run on the same component writes a whole file.
        if (cancelar) {
            // An empty function takes the cancel away. The same fx and g are used again on purpose
            // of the check: records collected before the interruption must not appear in, or
            // disturb, the next file.
            g.SetCancelado({});
            g.Gerar(o_);
            EXPECT_EQ(
                VerificarArquivoSped(Ler(arquivo_), tools::sped::testing::LeiauteEfdIcmsIpi()),
                QStringList());
        }
    }
}

// The number of documents handled per pass must not show in the result. The files are compared
// byte by byte, so order, totals and line counts all have to agree.
TEST_F(GeracaoEfd, BlocoCEmPassadasIgualAUmaSo) {
    const auto gerar = [&](int porPassada) {
        TFxSPEDFiscal fx;
        TGeracaoEfdIcmsIpi g(*dm_, fx);
        // Each call builds a new component, so the size of the pass is the only thing that differs
        // between the runs.
        g.SetDocumentosPorPassada(porPassada);
        g.Gerar(o_);
        return Ler(arquivo_);
    };
    // The fixture has far fewer than 1000 documents, so this run takes them in one pass and serves
    // as the reference. With 1, each document is a pass of its own; with 2, passes can end between
    // documents of the same kind.
    const QByteArray umaSo = gerar(1000);
    EXPECT_EQ(gerar(1), umaSo);
    EXPECT_EQ(gerar(2), umaSo);
}

}  // namespace
}  // namespace tools::efdicmsipi
