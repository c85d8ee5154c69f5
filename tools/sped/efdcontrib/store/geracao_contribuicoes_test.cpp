/*
 * Runs the generator of the monthly EFD-Contribuições text file against a test database and checks
 * the records it writes. The fixture reloads the same small month of documents before a test.
 * Gerar then recalculates the taxes, writes the file and hands back its bytes, which Registros
 * splits into records whose fields are compared by position, with REG at 0. Two tests skip the
 * recalculation and compare the file with rows of the database's stored procedures, so that values
 * stored on rounding edges survive. The rest cover passes, company settings, reading while another
 * connection writes, cancellation, events and activity codes.
 */
#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"

#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"
#include "tools/sped/testing/leiaute_efd.h"
#include "tools/sped/testing/verificador_sped.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace tools::efdcontrib {
namespace {

using platform::db::Connection;
using tools::sped::efdcontrib::TFxSPEDPisCofins;
using tools::sped::testing::CamposDaLinha;
using tools::sped::testing::LinhasDoArquivo;
using tools::sped::testing::VerificarArquivoSped;

// Gives a marker text when the file cannot be opened, so a missing file is told apart from an
// empty one.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The lines of one record type, each as its fields (REG first).
QList<QStringList> Registros(const QByteArray& bytes, const QString& reg) {
    // Keeps the records in file order. The tests index the result by position, so this order is
    // part of what they check.
    QList<QStringList> r;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList campos = CamposDaLinha(l);
        // The empty test must come first, as first() on an empty list is undefined.
        if (!campos.isEmpty() && campos.first() == reg) {
            r.append(campos);
        }
    }
    return r;
}

// March 2026 of a shop: a supplier's note with two lines, an outgoing note and a cancelled
// one, an own incoming note, an issued and a cancelled NFC-e; accounts on the CFOPs.
class GeracaoContribuicoes : public ::testing::Test {
protected:
    // One database serves the whole suite, so rows written by one test are still there for the
    // next until SetUp deletes them. The default locale is process-wide, which is why
    // TearDownTestSuite has to set it again.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    static void TearDownTestSuite() {
        delete banco_;
        // GoogleTest runs the suite's set-up again when tests are repeated. A null here keeps the
        // static from pointing at the deleted database in between.
        banco_ = nullptr;
        // Goes back to the C locale, not to whatever was the default before, so suites that run
        // later in the process start from C.
        QLocale::setDefault(QLocale::c());
    }

    // Must be able to run more than once on the same object: ConfiguracaoDaEmpresaNoBloco0 calls
    // it for each of its cases to undo the previous change. It therefore replaces the connection,
    // reloads the data and resets the options, and does not rely on a newly built fixture.
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(pasta_.isValid());
        arquivo_ =
            pasta_.filePath(QStringLiteral("SPEDPISCOFINS_11222333000181_202603_202603.txt"));
        c_ = std::make_unique<Connection>(banco_->Params());
        // Lines are deleted before their headers, and documents before the products, suppliers and
        // customers they name. TBCFOP and TBUNIDADE are not in the list, so their rows outlive a
        // test. That is why Fixture writes them with "update or insert" where the other tables
        // take a plain insert.
        for (const char* tabela :
             {"TBNFENTRADAITEM", "TBNFENTRADA", "TBNFSAIDAITEM", "TBNFSAIDA", "TBEAN",
              "TBFORNECEDOR", "TBCLIENTE", "TBCUPOMFISCALITEM", "TBCUPOMFISCAL", "TBPRODUTO",
              "TB_CONFIG_PIS", "TB_CONFIG_COFINS", "TBEMPRESA", "TB_CONTADOR",
              "TB_CONTA_CONTABIL"}) {
            c_->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        }
        Fixture();
        // Starts from default options, so a group switched off or a receipt number set by an
        // earlier case does not carry over when SetUp runs again.
        o_ = OpcoesContribuicoes();
        // These two dates come back as 01032026 and 31032026 in record 0000, and the documents of
        // Fixture all fall between them.
        o_.dataInicial = QDate(2026, 3, 1);
        o_.dataFinal = QDate(2026, 3, 31);
        o_.arquivo = arquivo_;
        // Turns on the four document groups. A test that needs fewer switches them off before it
        // calls Gerar.
        o_.nfe = o_.nfep = o_.nfs = o_.nfce = true;
    }

    // Decodes the text as UTF-8, so accented names such as 'São Paulo' reach the database as the
    // characters the expected fields hold.
    void Sql(const char* texto) { c_->ExecSQL(QString::fromUtf8(texto)); }

    // Inserts what is referred to before what refers to it: accounts before CFOPs, tax settings
    // before products, participants and products before documents. The tests depend on these exact
    // values and counts, so a row added here changes expected totals, record counts and orders in
    // several of them.
    void Fixture() {
        // An outgoing note has no number column, and its id is what the file shows as NUM_DOC, so
        // notes 1, 2 and 3 appear as "1", "2" and "3". Supplier's notes and coupons have their own
        // number: coupon 1 appears as "10". The totals agree with the lines: 50 + 50 = 100 for the
        // supplier's note, 100 + 50 = 150 for outgoing note 1. The comparison tests add documents
        // to these, so their ids must not repeat the ones used here.
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
            "EMP_UF, EMP_CIDADE, EMP_CEP, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_FONE, "
            "EMP_IND_ATIV, EMP_IND_NAT_PJ, EMP_SPEDPC_TIPOESCRITURACAO, "
            "EMP_SPEDPC_SITUACAOESPECIAL, EMP_SPEDPC_INCIDENCTRIBUPERIODO, "
            "EMP_SPEDPC_METODAPROPRCREDCOMUN, EMP_SPEDPC_TIPOCONTRAPURPERIODO, "
            "EMP_SPEDPC_CRITERIOESCRAPURADOT) values (1, 'Mercado Bom Preço Ltda', "
            "'11.222.333/0001-81', '110.042.490.114', 'SP', 'São Paulo', '01001000', "
            "'Praça da Sé', '100', 'Sé', '1133334444', '2', '0', '0', '5', '0', '0', '0', '0')",
            "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUMERO, "
            "COMPLEMENTO, BAIRRO, CIDADE, UF, FONE, FAX, EMAIL) values (1, 'Ana Contadora', "
            "'12345678909', '1SP123456', '', '01001000', 'Rua Direita', '1', 'sala 2', "
            "'Centro', 'São Paulo', 'SP', '1133335555', '', 'ana@contab.com.br')",
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'Unidade')",
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('CX', "
            "'Caixa')",
            "insert into TB_CONTA_CONTABIL (ID_CONTA_CONTABIL, NOME_CONTA, NIVEL, TIPO_CONTA, "
            "CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, DATA_ALTERACAO) values (1, 'Receita de "
            "vendas', 4, 'A', '04', '3.1.01.001', '2025-01-02')",
            "insert into TB_CONTA_CONTABIL (ID_CONTA_CONTABIL, NOME_CONTA, NIVEL, TIPO_CONTA, "
            "CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, DATA_ALTERACAO) values (2, 'Estoques', 4, "
            "'A', '01', '1.1.04.001', '2025-01-02')",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
            "ID_CONTA_CONTABIL) values (5102, 'Venda', 'S', 1)",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
            "ID_CONTA_CONTABIL) values (1102, 'Compra', 'S', 2)",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
            "ID_CONTA_CONTABIL) values (1403, 'Compra ST', 'S', 2)",
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, SPED_CONTRIBUICOES, "
            "ID_CONTA_CONTABIL) values (5949, 'Outras', 'N', null)",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, 1.65)",
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, "
            "7.6)",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (2, '50', 100, 1.65)",
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (2, '50', 100, "
            "7.6)",
            // 1 sold under CST 01; 2 (type 99, NCM with dots) under CST 50.
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, PROD_CFOP, "
            "PROD_CFG_PIS, PROD_CFG_COFINS) values (1, 'Arroz 5kg', '1006.30.21', 0, '00', 100, "
            "18, 'UN', '00', 5102, 1, 1)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDCSTA, "
            "PROD_IDCSTB, PROD_BASEICMS, PROD_ICMS, PROD_IDUNIDADE, PROD_TIPOITEM, PROD_CFOP, "
            "PROD_CFG_PIS, PROD_CFG_COFINS) values (2, 'Refrigerante', '2202.10.00', 0, '60', "
            "100, 18, 'CX', '99', 5102, 2, 2)",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
            "FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDERECO, FOR_ENDNUMERO, "
            "FOR_ENDBAIRRO) values (10, 'J', 'Atacado Sul', '45.997.418/0001-53', "
            "'110.042.490.114', 'São Paulo', 'SP', 'Rua A', '5', 'Centro')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDERECO) values (20, 'João Produtor', "
            "'F', '123.456.789-09', '110.042.490.114', 'Campinas', 'SP', 'Sítio')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDERECO) values (21, 'Empório Ltda', "
            "'J', '33.000.167/0001-01', '123.456.789.012.345', 'Campinas', 'SP', 'Rua C')",
            // The supplier's note: a line of CST 000 / PIS 50 and one of CST 260 / PIS 01.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_IDTIPODOCUMENTO, NFE_SERIE, NFE_CHAVE, "
            "NFE_VLRNOTAFISCAL, NFE_VLRPRODUTO, NFE_VLRBASEICMS, NFE_VLRICMS) values (1, 10, 'F', "
            "'2026-03-02', '2026-03-03', 101, '55', '1', "
            "'35260345997418000153550010000001011000001010', 100, 100, 50, 9)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
            "NFEI_VLRALIQUOTA, NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_ICMS_VBC, "
            "NFEI_ICMS_VICMS, NFEI_PIS_CST, NFEI_PIS_BC, NFEI_PIS_ALIQUOTA, NFEI_PIS_VALOR, "
            "NFEI_COFINS_CST, NFEI_COFINS_BC, NFEI_COFINS_ALIQUOTA, NFEI_COFINS_VALOR) values "
            "(1, 1, 1, 'UN', 0, '00', 1102, 18, 2, 50, 50, 9, '50', 50, 1.65, 0.83, '50', 50, "
            "7.6, 3.8)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDUNIDADE, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_IDCFOP, "
            "NFEI_QUANTDIGITADA, NFEI_VLRTOTAL, NFEI_PIS_CST, NFEI_COFINS_CST) values (1, 2, 2, "
            "'CX', 2, '60', 1403, 4, 50, '01', '01')",
            // Outgoing notes: 1 emitted, 2 cancelled (with a line), 3 an own incoming note.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_NFE_CHAVE, "
            "NFS_VLRNOTAFISCAL, NFS_VLRPRODUTO) values (1, 1, 'S', 'E', '55', 21, "
            "'2026-03-10 10:00:00', '35260311222333000181550010000000011000000010', 150, 150)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
            "NFSI_IDCSTA, NFSI_IDCSTB) values (1, 1, 1, 1, 'UN', 5102, 1, 100, 0, '00')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
            "NFSI_IDCSTA, NFSI_IDCSTB) values (1, 1, 2, 2, 'CX', 5102, 1, 50, 0, '60')",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_NFE_CHAVE, "
            "NFS_VLRNOTAFISCAL) values (2, 1, 'S', 'C', '55', 21, '2026-03-11 10:00:00', "
            "'35260311222333000181550010000000021000000020', 30)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL) "
            "values (2, 1, 1, 1, 'UN', 5102, 1, 30)",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
            "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_NFE_CHAVE, "
            "NFS_VLRNOTAFISCAL, NFS_VLRPRODUTO) values (3, 1, 'E', 'E', '55', 20, "
            "'2026-03-12 10:00:00', '35260311222333000181550010000000031000000030', 40, 40)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
            "NFSI_IDCSTA, NFSI_IDCSTB) values (3, 1, 1, 1, 'UN', 1102, 1, 40, 0, '00')",
            // NFC-e: 1 issued with two lines of one CFOP, 2 cancelled.
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (1, '2026-03-15 09:00:00', "
            "'N', 65, 10, 1, '35260311222333000181650010000000101000000100')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (1, 1, 1, 'UN', "
            "1, 100, 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (1, 2, 1, 'UN', "
            "1, 20, 'N')",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
            "DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (2, '2026-03-16 09:00:00', "
            "'S', 65, 11, 1, '35260311222333000181650010000000111000000110')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (2, 1, 1, 'UN', "
            "1, 100, 'N')",
        };
        for (const char* s : comandos) {
            SCOPED_TRACE(s);
            Sql(s);
        }
    }

    // Recalculates and writes the file; the bytes written.
    QByteArray Gerar(int porPassada = 1000) {
        TFxSPEDPisCofins fx;
        // A fixed date in place of the system clock keeps the result independent of the day the
        // tests run. It lies well after the month being written.
        fx.SetRelogio([] { return QDate(2026, 12, 1); });
        TGeracaoContribuicoes g(*c_, fx);
        // The number of documents handled per pass. It must not change the bytes written, which
        // BlocoCEmPassadasIgualAUmaPassada checks with 1 and 100000.
        g.SetDocumentosPorPassada(porPassada);
        // Has to come before Gerar. The outgoing and NFC-e lines of Fixture are inserted without
        // PIS and COFINS values, and Gerar writes what is stored: without this step the 1,65 and
        // 1,98 the tests expect would not be in the file.
        g.Recalcular(o_);
        g.Gerar(o_);
        // Copied because the generator ends with this method. If Gerar throws, this line is not
        // reached and erros_ keeps its earlier content.
        erros_ = g.Erros();
        return Ler(arquivo_);
    }

    // Shared by the tests of the suite and owned by the two suite methods.
    static testsupport::BancoTeste* banco_;
    // Removes the folder and what is in it when the fixture object ends, so a test starts with no
    // file from an earlier one.
    QTemporaryDir pasta_;
    QString arquivo_;
    // Each test's connection ends with its fixture object, and so before TearDownTestSuite deletes
    // the database it points to.
    std::unique_ptr<Connection> c_;
    OpcoesContribuicoes o_;
    QStringList erros_;
};

testsupport::BancoTeste* GeracaoContribuicoes::banco_ = nullptr;

// Follows the data of Fixture through the file block by block. The expected values are worked out
// from the inserted rows, so a change in either needs the other.
TEST_F(GeracaoContribuicoes, ArquivoDoMesPassaNoVerificadorComOsRegistrosDaBase) {
    const QByteArray bytes = Gerar();
    // The verifier returns a list of the problems it finds in the layout, and an empty list means
    // none. Comparing with an empty list, and not just testing its size, prints the problems when
    // the test fails.
    EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
    EXPECT_TRUE(erros_.isEmpty()) << erros_.join(QChar('\n')).toStdString();

    const auto r0000 = Registros(bytes, QStringLiteral("0000"));
    // Fatal on purpose, here and before the other indexed reads: going on with an empty list would
    // index out of range.
    ASSERT_EQ(r0000.size(), 1);
    // COD_VER, TIPO_ESCRIT, IND_SIT_ESP, NUM_REC_ANTERIOR, DT_INI, DT_FIN, NOME, CNPJ, UF,
    // COD_MUN, SUFRAMA, IND_NAT_PJ, IND_ATIV.
    EXPECT_EQ(r0000[0].mid(1),
              (QStringList{"006", "0", "", "", "01032026", "31032026", "Mercado Bom Preço Ltda",
                           "11222333000181", "SP", "3550308", "", "00", "2"}));
    const auto r0110 = Registros(bytes, QStringLiteral("0110"));
    ASSERT_EQ(r0110.size(), 1);
    // The settings for incidence, apportionment and type of contribution are stored as '0' and are
    // written as "1": the stored code counts from 0 and the file's from 1.
    EXPECT_EQ(r0110[0].mid(1, 3), (QStringList{"1", "1", "1"}));
    const auto r0140 = Registros(bytes, QStringLiteral("0140"));
    ASSERT_EQ(r0140.size(), 1);
    EXPECT_EQ(r0140[0].mid(1, 5),
              (QStringList{"1", "Mercado Bom Preço Ltda", "11222333000181", "SP", "110042490114"}));

    // Participants by code: the CPF gets an IE of a blank (written empty), the CNPJ the
    // digits of its whole registration, at most 14.
    const auto r0150 = Registros(bytes, QStringLiteral("0150"));
    // Codes are C or F followed by the id of the customer or supplier, in text order: C20 from the
    // own incoming note, C21 from the outgoing notes and F10 from the supplier's note.
    ASSERT_EQ(r0150.size(), 3);
    EXPECT_EQ(r0150[0].mid(1, 7),
              (QStringList{"C20", "João Produtor", "1058", "", "12345678909", "", "3509502"}));
    // The registration 123.456.789.012.345 has 15 digits, so the last one is dropped and
    // 12345678901234 is written.
    EXPECT_EQ(r0150[1].mid(1, 6),
              (QStringList{"C21", "Empório Ltda", "1058", "33000167000101", "", "12345678901234"}));
    EXPECT_EQ(r0150[2].mid(1, 6),
              (QStringList{"F10", "Atacado Sul", "1058", "45997418000153", "", "110042490114"}));

    const auto r0190 = Registros(bytes, QStringLiteral("0190"));
    // The units come in the order of their codes, not in the order they were inserted or first
    // used: CX was inserted after UN and comes first.
    ASSERT_EQ(r0190.size(), 2);
    EXPECT_EQ(r0190[0][1], QStringLiteral("CX"));
    EXPECT_EQ(r0190[1][1], QStringLiteral("UN"));
    const auto r0200 = Registros(bytes, QStringLiteral("0200"));
    ASSERT_EQ(r0200.size(), 2);
    // COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV, TIPO_ITEM, COD_NCM.
    EXPECT_EQ(r0200[0].mid(1, 7), (QStringList{"1", "Arroz 5kg", "", "", "UN", "00", "10063021"}));
    EXPECT_EQ(r0200[1].mid(1, 7),
              (QStringList{"2", "Refrigerante", "", "", "CX", "99", "22021000"}));

    // One 0500 per account, in the order block C first names them.
    const auto r0500 = Registros(bytes, QStringLiteral("0500"));
    ASSERT_EQ(r0500.size(), 2);
    EXPECT_EQ(r0500[0].mid(1),
              (QStringList{"02012025", "01", "A", "4", "1.1.04.001", "Estoques", "", ""}));
    EXPECT_EQ(r0500[1].mid(1, 5), (QStringList{"02012025", "04", "A", "4", "3.1.01.001"}));

    const auto c010 = Registros(bytes, QStringLiteral("C010"));
    ASSERT_EQ(c010.size(), 1);
    EXPECT_EQ(c010[0].mid(1), (QStringList{"11222333000181", "2"}));

    // The notes in the groups' order: own incoming, others' incoming, outgoing (emitted and
    // cancelled), then the NFC-e.
    const auto c100 = Registros(bytes, QStringLiteral("C100"));
    // One own incoming note, one from the supplier, two outgoing and two NFC-e. The cancelled
    // documents count too, as they are written with situation 02.
    ASSERT_EQ(c100.size(), 6);
    // IND_OPER, IND_EMIT, COD_PART, COD_MOD, COD_SIT, SER, NUM_DOC.
    EXPECT_EQ(c100[0].mid(1, 7), (QStringList{"0", "0", "C20", "55", "00", "1", "3"}));
    EXPECT_EQ(c100[1].mid(1, 7), (QStringList{"0", "1", "F10", "55", "00", "1", "101"}));
    EXPECT_EQ(c100[2].mid(1, 7), (QStringList{"1", "0", "C21", "55", "00", "1", "1"}));
    // The cancelled note: its identification only.
    EXPECT_EQ(c100[3].mid(1, 8), (QStringList{"1", "0", "", "55", "02", "1", "2",
                                              "35260311222333000181550010000000021000000020"}));
    // REG and the first eight fields leave fields 9 to 28, which are 20, and all of them must be
    // empty for a cancelled note. A zero written in one of the amounts would fail here.
    EXPECT_EQ(c100[3].mid(9), QStringList(20, QString()));
    // An NFC-e has no participant and its series is padded to three digits, so 1 is written as
    // "001".
    EXPECT_EQ(c100[4].mid(1, 9),
              (QStringList{"1", "0", "", "65", "00", "001", "10",
                           "35260311222333000181650010000000101000000100", "15032026"}));
    EXPECT_EQ(c100[5].mid(1, 7), (QStringList{"1", "0", "", "65", "02", "001", "11"}));

    // Items: CST ICMS by its last two digits on incoming notes (260 is 060), fixed 000 on
    // outgoing ones; PIS situations kept only when the group lists them.
    const auto c170 = Registros(bytes, QStringLiteral("C170"));
    // One line of the own incoming note, two of the supplier's and two of outgoing note 1. The
    // cancelled note has a line in the database that must not appear, and NFC-e lines are summed
    // in C175 instead.
    ASSERT_EQ(c170.size(), 5);
    // value() gives an empty string for an index past the end, so a record that is too short fails
    // its comparison instead of stopping the program.
    const auto campo = [](const QStringList& l, int n) { return l.value(n); };
    // 9 CST_ICMS, 24 CST_PIS, 30 CST_COFINS, 36 COD_CTA.
    EXPECT_EQ(campo(c170[0], 9), QStringLiteral("000"));  // own incoming note
    EXPECT_EQ(campo(c170[0], 24), QStringLiteral("99"));  // CST 01 on an incoming note
    EXPECT_EQ(campo(c170[1], 9), QStringLiteral("000"));
    // 50 was stored on the supplier's line and is among the situations kept for incoming notes, so
    // it passes through unchanged, unlike the 01 of the next line, which becomes 99.
    EXPECT_EQ(campo(c170[1], 24), QStringLiteral("50"));
    EXPECT_EQ(campo(c170[1], 30), QStringLiteral("50"));
    EXPECT_EQ(campo(c170[1], 36), QStringLiteral("1.1.04.001"));
    EXPECT_EQ(campo(c170[2], 9), QStringLiteral("060"));
    EXPECT_EQ(campo(c170[2], 24), QStringLiteral("99"));
    EXPECT_EQ(campo(c170[3], 9), QStringLiteral("000"));
    EXPECT_EQ(campo(c170[3], 24), QStringLiteral("01"));
    // The recalculated PIS of the outgoing line: 100.00 at 1.65 %.
    EXPECT_EQ(c170[3].mid(25, 3), (QStringList{"100,00", "1,6500", ""}));
    EXPECT_EQ(campo(c170[3], 29), QStringLiteral("1,65"));
    EXPECT_EQ(campo(c170[3], 36), QStringLiteral("3.1.01.001"));
    // CST 50 on an outgoing note becomes 99.
    EXPECT_EQ(campo(c170[4], 24), QStringLiteral("99"));
    EXPECT_EQ(campo(c170[4], 30), QStringLiteral("99"));

    // The NFC-e's lines of one CFOP and rates in one C175.
    const auto c175 = Registros(bytes, QStringLiteral("C175"));
    // Only the issued coupon gives a C175. The cancelled one has a line of 100.00 that would
    // otherwise show as a second record or a larger sum.
    ASSERT_EQ(c175.size(), 1);
    // The lines of 100.00 and 20.00 share CFOP, situation and rates, so they add up to 120.00, and
    // 1.65 % of that is the 1,98 checked in field 9.
    EXPECT_EQ(c175[0].mid(1, 5), (QStringList{"5102", "120,00", "0,00", "01", "120,00"}));
    EXPECT_EQ(c175[0].value(9), QStringLiteral("1,98"));
    EXPECT_EQ(c175[0].value(16), QStringLiteral("3.1.01.001"));
}

// The NFC-e's C100 totals and C175 come from its lines that are not cancelled: the value of
// the goods less the discounts (the line's and its share of the coupon's) plus the additions;
// a coupon whose lines are all cancelled has zero totals.
TEST_F(GeracaoContribuicoes, TotaisDaNfceDasLinhasNaoCanceladas) {
    for (const char* s : {
             "update TBCUPOMFISCALITEM set CFI_VLRDESCONTO = 3, CFI_VLRDESCONTO_RATEIO = 1, "
             "CFI_VLRACRESCIMO = 2, CFI_VLRACRESCIMO_RATEIO = 0.5 where CFI_IDCPFISCAL = 1 and "
             "CFI_IDITEM = 2",
             "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
             "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) values "
             "(1, 3, 1, 'UN', 1, 50, 7, 'S')",
             "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, "
             "DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (3, '2026-03-17 09:00:00', "
             "'N', 65, 12, 1, '35260311222333000181650010000000121000000120')",
             "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
             "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (3, 1, 1, 'UN', "
             "1, 30, 'S')",
         }) {
        SCOPED_TRACE(s);
        Sql(s);
    }
    const QByteArray bytes = Gerar();
    QList<QStringList> nfce;
    for (const auto& l : Registros(bytes, QStringLiteral("C100"))) {
        // Field 4 is the document model, and 65 keeps the NFC-e and leaves out the notes, which
        // share the C100 record.
        if (l.value(4) == QLatin1String("65")) {
            nfce.append(l);
        }
    }
    // In order: coupon 1, the cancelled coupon 2 and coupon 3 with its cancelled line, whose
    // numbers are 10, 11 and 12.
    ASSERT_EQ(nfce.size(), 3);
    // VL_DOC, IND_PGTO, VL_DESC, VL_ABAT_NT, VL_MERC; then VL_PIS.
    EXPECT_EQ(nfce[0].mid(11, 5), (QStringList{"118,50", "0", "4,00", "0,00", "120,00"}));
    // Still 1.65 % of the 120.00 of goods: the discounts and additions do not enter the
    // recalculated base, or this would be 1,96.
    EXPECT_EQ(nfce[0].value(25), QStringLiteral("1,98"));
    EXPECT_EQ(nfce[1].value(5), QStringLiteral("02"));
    EXPECT_EQ(nfce[2].value(7), QStringLiteral("12"));
    // This coupon is regular, so its amounts are written as zeros and not left empty as those of a
    // cancelled note are.
    EXPECT_EQ(nfce[2].mid(11, 5), (QStringList{"0,00", "0", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(nfce[2].value(25), QStringLiteral("0,00"));
    const auto c175 = Registros(bytes, QStringLiteral("C175"));
    // Coupon 3 has no line left to group, so it adds no C175 and the only one is that of coupon 1.
    ASSERT_EQ(c175.size(), 1);
    EXPECT_EQ(c175[0].mid(1, 3), (QStringList{"5102", "118,50", "4,00"}));
}

// The own notes' C100 and C170 equal, record by record and in the same order, the rows of the
// per-note procedures SP_SPED_PISCOFINS_REG_C100_NFEP / _NFS and SP_SPED_PISCOFINS_REG_C170EP
// / _C170S: one day's notes by series and number whatever their hour, lines stored out of
// item order, four-decimal values on the rounding edges (the note's PIS is its lines' sum
// rounded once, a negative half away from zero), nulls, a note without lines, a cancelled note
// with lines, notes just outside the period. No recalculation: the rows as stored.
TEST_F(GeracaoContribuicoes, NotasPropriasIguaisAosProcedimentosPorNota) {
    // A statement with one place for the whole list of values. The values in the table below must
    // follow the column order given here.
    const char* const nota =
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
        "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_DTSAIDA, NFS_VLRNOTAFISCAL, "
        "NFS_VLRPRODUTO, NFS_VLRDESCONTO, NFS_VLRBASEICMS, NFS_VLRICMS, NFS_VLRIPI) values "
        "(%1)";
    const char* const linha =
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_IDCFOP, NFSI_QUANTIDADE, NFSI_VLRTOTAL, "
        "NFSI_VLRDESCONTO, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, "
        "NFSI_VLRICMS, NFSI_PIS_SITUACAO, NFSI_PIS_VLRBASE, NFSI_PIS_ALIQUOTA, "
        "NFSI_PIS_VLRIMPOSTO, NFSI_COFINS_SITUACAO, NFSI_COFINS_VLRBASE, "
        "NFSI_COFINS_ALIQUOTA, NFSI_COFINS_VLRIMPOSTO) values (%1)";
    // The rows go in out of order on purpose: note 12 before 5 and 4, and the lines of note 12 as
    // 3, 1, 2, so a right order in the file cannot come from insertion. Note 4 has no lines and
    // note 22 is cancelled but has one. Note 23 is at the first instant of April and note 24 at
    // the last second of February, both just outside. Note 31 is at the first instant of March and
    // so inside.
    const std::pair<const char*, const char*> comandos[] = {
        {nota,
         "12, 2, 'S', 'E', '55', 21, '2026-03-05 08:00:00', null, 10.005, 10.0049, "
         "0.125, 0.0049, -0.125, null"},
        {linha,
         "12, 2, 3, 1, 'UN', 5102, 1.2345, 10.005, null, 0, '00', 18.125, 10.005, "
         "1.8125, '01', 10.005, 1.6500, 0.0050, '01', 10.005, 7.6, 0.0150"},
        {linha,
         "12, 2, 1, null, 'un ', null, null, 0.0049, 0.0050, null, null, null, null, "
         "null, null, null, null, 0.0050, '50', 0, 0, -0.0150"},
        {linha,
         "12, 2, 2, 2, 'CX', 5102, 2, 0.125, 0.135, 0, '60', 0, 0, 0, '49', 0.125, "
         "1.65, 0.0020, '49', 0.125, 7.6, 0.0100"},
        {nota,
         "5, 1, 'S', 'E', '55', 21, '2026-03-05 23:00:00', '2026-03-06', 20, 20, 0, 0, "
         "0, 0"},
        {linha,
         "5, 1, 1, 1, 'UN', 5102, 1, 20, 0, 0, '00', 18, 20, 3.6, '01', 20, 1.65, "
         "0.3300, '01', 20, 7.6, 1.5200"},
        {nota, "4, 1, 'S', 'E', '55', 20, '2026-03-05 07:00:00', null, 0, 0, 0, 0, 0, 0"},
        {nota, "20, 1, 'S', 'E', '01', 21, '2026-03-04 12:00:00', null, 5, 5, 0, 0, 0, 0"},
        {linha,
         "20, 1, 7, 1, 'UN', 5102, 1, 5, 0, 0, '00', 0, 0, 0, '07', 5, 0, -0.0050, "
         "'07', 5, 0, 0.0050"},
        {linha,
         "20, 1, 2, 2, 'pc', 5102, 1, 0, 0, 0, '00', 0, 0, 0, '07', 0, 0, 0, '07', 0, "
         "0, 0"},
        {nota, "22, 1, 'S', 'C', '55', 21, '2026-03-05 09:00:00', null, 7, 7, 0, 0, 0, 0"},
        {linha,
         "22, 1, 1, 1, 'UN', 5102, 1, 7, 0, 0, '00', 0, 0, 0, '01', 7, 1.65, 0.1155, "
         "'01', 7, 7.6, 0.5320"},
        {nota, "23, 1, 'S', 'E', '55', 21, '2026-04-01 00:00:00', null, 9, 9, 0, 0, 0, 0"},
        {linha,
         "23, 1, 1, 1, 'UN', 5102, 1, 9, 0, 0, '00', 0, 0, 0, '01', 9, 1.65, 0.1485, "
         "'01', 9, 7.6, 0.6840"},
        {nota, "24, 1, 'S', 'E', '55', 21, '2026-02-28 23:59:59', null, 9, 9, 0, 0, 0, 0"},
        // Own incoming notes: one of them on the day of another group's notes.
        {nota, "30, 1, 'E', 'E', '55', 20, '2026-03-05 10:00:00', null, 3, 3, 0, 0, 0, 0"},
        {linha,
         "30, 1, 2, 2, 'CX', 1102, 1, 1.005, 0, 2, '60', 0, 0, 0, '50', 1.005, 1.65, "
         "0.0166, '50', 1.005, 7.6, 0.0764"},
        {linha,
         "30, 1, 1, 1, 'UN', 1102, 1, 1.995, 0, 0, '00', 0, 0, 0, '98', 1.995, 1.65, "
         "0.0329, '98', 1.995, 7.6, 0.1516"},
        {nota, "31, 2, 'E', 'C', '55', 20, '2026-03-01 00:00:00', null, 3, 3, 0, 0, 0, 0"},
    };
    for (const auto& [modelo, valores] : comandos) {
        // Latin-1 is enough here because these values hold only ASCII characters, unlike the texts
        // of Fixture.
        const QString sql = QString::fromLatin1(modelo).arg(QLatin1String(valores));
        SCOPED_TRACE(sql.toStdString());
        c_->ExecSQL(sql);
    }
    {
        TFxSPEDPisCofins fx;
        fx.SetRelogio([] { return QDate(2026, 12, 1); });
        TGeracaoContribuicoes g(*c_, fx);
        // With two documents per pass the ten own notes cannot fit in one pass, so their order and
        // sums are also checked where one pass ends and the next begins.
        g.SetDocumentosPorPassada(2);
        // Recalcular is left out because it would replace the stored four-decimal taxes, such as
        // 0.0050 and -0.0150, that put the sums on the rounding edges.
        g.Gerar(o_);
    }
    const QByteArray bytes = Ler(arquivo_);

    // The own notes' records of the file: C100 of model 55 or 01 issued by the company and
    // the C170 after them.
    QList<QStringList> arquivo;
    // A C170 does not say which note it belongs to: it belongs to the last C100 before it. The
    // flag carries that note's group over to the lines that follow.
    bool propria = false;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList campos = CamposDaLinha(l);
        if (campos.value(0) == QLatin1String("C100")) {
            // The issuer field alone is not enough, as the NFC-e are issued by the company too.
            // The model leaves them out.
            propria = campos.value(2) == QLatin1String("0") && campos.value(4) != "65";
        }
        if (propria && (campos.value(0) == "C100" || campos.value(0) == "C170")) {
            arquivo.append(campos);
        }
    }

    // The same records from the procedures: each field by its position in the record (the
    // file writes a CFOP in four digits).
    using Campos = QList<std::pair<int, QString>>;
    // An expected record is its name and a list of positions with their values. Only the listed
    // positions are compared, so the tax situation fields 9, 24 and 30 of a C170 are not checked
    // here.
    QList<std::pair<QString, Campos>> esperado;
    const auto texto = [](const platform::db::Field& f) { return f.AsString().trimmed(); };
    // A null amount is expected as a zero with the given number of decimals, not as an empty
    // field.
    const auto valor = [](const platform::db::Field& f, int casas) {
        return f.IsNull() ? platform::base::Currency().ToString(casas)
                          : f.AsCurrency().ToString(casas);
    };
    const auto data = [](const platform::db::Field& f) {
        return f.AsDate().toString(QStringLiteral("ddMMyyyy"));
    };
    // Own incoming notes come before outgoing ones, as in the file. The two lists are compared
    // index by index, so swapping these pairs would make them disagree.
    for (const auto& [c100, c170] :
         {std::pair{"SP_SPED_PISCOFINS_REG_C100_NFEP", "SP_SPED_PISCOFINS_REG_C170EP"},
          std::pair{"SP_SPED_PISCOFINS_REG_C100_NFS", "SP_SPED_PISCOFINS_REG_C170S"}}) {
        platform::db::Query n(*c_);
        n.Open(QStringLiteral("select * from %1('2026-03-01', '2026-03-31')")
                   .arg(QLatin1String(c100)));
        for (; !n.Eof(); n.Next()) {
            const auto f = [&](const char* c) -> const platform::db::Field& {
                return n.FieldByName(QLatin1String(c));
            };
            // Situation 0 is a regular note. Other values are expected as "02", with the
            // participant empty and nothing after the key.
            const bool regular = f("COD_SIT").AsInteger() == 0;
            Campos campos{{1, texto(f("IND_OPER"))},
                          {2, texto(f("IND_EMIT"))},
                          {3, regular ? texto(f("COD_PART")) : QString()},
                          {4, texto(f("COD_MOD"))},
                          {5, regular ? "00" : "02"},
                          {6, texto(f("SER"))},
                          {7, texto(f("NUM_DOC"))},
                          {8, texto(f("CHV_NFE"))}};
            if (regular) {
                campos += Campos{{9, data(f("DT_DOC"))},       {10, data(f("DT_E_S"))},
                                 {11, valor(f("VL_DOC"), 2)},  {13, valor(f("VL_DESC"), 2)},
                                 {15, valor(f("VL_MERC"), 2)}, {20, valor(f("VL_BC_ICMS"), 2)},
                                 {21, valor(f("VL_ICMS"), 2)}, {24, valor(f("VL_IPI"), 2)},
                                 {25, valor(f("VL_PIS"), 2)},  {26, valor(f("VL_COFINS"), 2)}};
            }
            esperado.append({QStringLiteral("C100"), campos});
            // No C170 is expected for a cancelled note even though note 22 has a line. If the
            // generator wrote it, the sizes compared below would differ.
            if (!regular) {
                continue;
            }
            // Opened on the same connection while the query of the notes is still being read, as
            // the lines must be placed right after their own note.
            platform::db::Query i(*c_);
            // A note is found by its id and series together, so both go to the procedure.
            i.Open(QStringLiteral("select * from %1(%2, %3)")
                       .arg(QLatin1String(c170), texto(f("ID")), texto(f("IDSERIE"))));
            for (; !i.Eof(); i.Next()) {
                const auto g = [&](const char* c) -> const platform::db::Field& {
                    return i.FieldByName(QLatin1String(c));
                };
                // A quantity is written with five decimals and a comma, so 1.2345 becomes
                // "1,23450". Rates have four decimals where taxes and bases have two, except the
                // ICMS rate in field 13, which also has two. A short CFOP is filled with zeros on
                // the left.
                esperado.append(
                    {QStringLiteral("C170"),
                     Campos{{1, texto(g("NUM_ITEM"))},
                            {2, texto(g("COD_ITEM"))},
                            {3, texto(g("DESCR_COMPL"))},
                            {4, QString::number(g("QTD").AsFloat(), 'f', 5).replace('.', ',')},
                            {5, texto(g("UNID"))},
                            {6, valor(g("VL_ITEM"), 2)},
                            {7, valor(g("VL_DESC"), 2)},
                            {10, texto(g("CFOP")).rightJustified(4, QChar('0'))},
                            {12, valor(g("VL_BC_ICMS"), 2)},
                            {13, valor(g("ALIQ_ICMS"), 2)},
                            {14, valor(g("VL_ICMS"), 2)},
                            {25, valor(g("VL_BC_PIS"), 2)},
                            {26, valor(g("ALIQ_PIS"), 4)},
                            {29, valor(g("VL_PIS"), 2)},
                            {31, valor(g("VL_BC_COFINS"), 2)},
                            {32, valor(g("ALIQ_COFINS"), 4)},
                            {35, valor(g("VL_COFINS"), 2)},
                            {36, texto(g("COD_CTA"))}}});
            }
        }
    }
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(arquivo.size(), esperado.size());
    for (int k = 0; k < arquivo.size(); ++k) {
        SCOPED_TRACE(arquivo[k].join(QChar('|')).toStdString());
        // Also fatal: once the record names differ the lists are out of step, and the field
        // differences after that would tell nothing.
        ASSERT_EQ(arquivo[k].value(0), esperado[k].first);
        for (const auto& [indice, campo] : esperado[k].second) {
            EXPECT_EQ(arquivo[k].value(indice), campo) << "field " << indice;
        }
    }
    // The cases the comparison is about: day, series and number whatever the hour (the day
    // before first, then 4, 5 of series 1 and 12 of series 2), and the lines' sums.
    QStringList ordem;
    // Written as series and number, so that the expected order can be read without the dates.
    for (const auto& r : arquivo) {
        if (r.value(0) == QLatin1String("C100")) {
            ordem << r.value(6) + QLatin1Char('/') + r.value(7);
        }
    }
    // The incoming group comes first: 31 of 1 March, 30 of the 5th and 3 of the 12th. Then the
    // outgoing ones: 20 of the 4th and four notes of the 5th. Note 5 was issued at 23:00 and still
    // comes before note 22 of 09:00 and note 12 of 08:00, as only day, series and number count.
    // Notes 1 and 2 of Fixture, from the 10th and 11th, close the list.
    EXPECT_EQ(ordem, (QStringList{"2/31", "1/30", "1/3", "1/20", "1/4", "1/5", "1/22", "2/12",
                                  "1/1", "1/2"}));
    // Finds a note's C100 by its number. With no match the result is an empty list, which makes
    // the comparisons below fail without an index error.
    const auto c100Da = [&](const QString& numero) {
        for (const auto& r : arquivo) {
            if (r.value(0) == QLatin1String("C100") && r.value(7) == numero) {
                return r;
            }
        }
        return QStringList();
    };
    // Block 0's units (one of a line only, without a description) and products are those of
    // SP_SPED_PISCOFINS_REG_0190 and _0200.
    for (const auto& [reg, sql] :
         {std::pair{"0190",
                    "select UNID, DESCR from SP_SPED_PISCOFINS_REG_0190('2026-03-01', "
                    "'2026-03-31', 1, 1, 1, 0, 0)"},
          std::pair{"0200",
                    "select COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV from "
                    "SP_SPED_PISCOFINS_REG_0200('2026-03-01', '2026-03-31', 1, 1, 1, 0, "
                    "0)"}}) {
        QList<QStringList> linhas;
        platform::db::Query q(*c_);
        for (q.Open(QString::fromLatin1(sql)); !q.Eof(); q.Next()) {
            // The record name goes first so that a row of the procedure lines up with a record of
            // the file.
            QStringList l{QString::fromLatin1(reg)};
            for (int i = 0; i < q.FieldCount(); ++i) {
                l << q.Fields(i).AsString().trimmed();
            }
            linhas << l;
        }
        QList<QStringList> doArquivo;
        for (const auto& r : Registros(bytes, QString::fromLatin1(reg))) {
            // Cuts a record to the columns the procedure returns, so item type and NCM are not
            // compared for 0200. If the procedure returned no rows the width would be 0, but a
            // record in the file would still make the two lists differ.
            doArquivo << r.mid(0, linhas.value(0).size());
        }
        EXPECT_EQ(doArquivo, linhas) << reg;
    }
    // 0.0050 + 0.0050 + 0.0020 is 0.01 (each rounded first would give 0.02); -0.0150 + 0.0150
    // + 0.0100 is 0.01; -0.0050 + 0 is -0.01.
    EXPECT_EQ(c100Da(QStringLiteral("12")).mid(25, 2), (QStringList{"0,01", "0,01"}));
    // COFINS is the mirror case: 0.0050 rounds to 0.01 as -0.0050 rounds to -0.01, so halves move
    // away from zero on both sides.
    EXPECT_EQ(c100Da(QStringLiteral("20")).mid(25, 2), (QStringList{"-0,01", "0,01"}));
}

// The NFC-e's C100 and C175 equal, record by record and in the same order, the rows of
// SP_SPED_PISCOFINS_REG_C100_NFCE and SP_SPED_PISCOFINS_REG_C175_NFCE: coupons of one instant
// by id, a coupon's groups in the engine's order of their keys (a null situation first, rates,
// accounts compared as the engine compares texts, a null and an empty account together),
// four-decimal sums on the rounding edges, a negative group, cancelled lines left out, a
// coupon whose goods values are all null, a cancelled coupon with lines, coupons outside the
// period or of another model. No recalculation: the rows as stored.
TEST_F(GeracaoContribuicoes, NfceIgualAosProcedimentosPorCupom) {
    // The coupon's cancelled flag is part of the values, as one of the cases is a null flag.
    const char* const cupom =
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
        "DFE_NUMERO, DFE_SERIE, DFE_CHAVE) values (%1)";
    const char* const linha =
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
        "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_CANCELADO, CFOP, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
        "CFI_VLRDESCONTO_RATEIO, CFI_VLRACRESCIMO, CFI_VLRACRESCIMO_RATEIO, ICMS_VBC, "
        "ICMS_VIMPOSTO, PIS_CST, PIS_VBC, PIS_VALIQ, PIS_VIMPOSTO, COFINS_CST, COFINS_VBC, "
        "COFINS_VALIQ, COFINS_VIMPOSTO, COD_CTA) values (%1)";
    const std::pair<const char*, const char*> comandos[] = {
        {cupom,
         "12, '2026-03-20 10:00:00', 'N', 65, 22, 2, "
         "' 352603112223330001816500200000002210000002 '"},
        {cupom,
         "11, '2026-03-20 10:00:00', null, 65, 21, 1, "
         "'35260311222333000181650010000000211000000210'"},
        {linha,
         "11, 1, 1, 'UN', 1, 'N', 6102, 10.005, 0.0025, null, 0, 0, 10.005, 1.8009, "
         "'01', 10.005, 1.65, 0.0050, '01', 10.005, 7.6, 0.0150, ' 3.1.01.001 '"},
        {linha,
         "11, 2, 1, 'UN', 1, null, null, 1, null, null, null, null, null, null, null, "
         "null, null, null, null, null, null, null, null"},
        {linha,
         "11, 3, 1, 'UN', 1, 'N', 5102, 2, 0, 0, 0, 0, 0, 0, '01', 2, 0, 0, '01', 2, 0, "
         "0, ''"},
        {linha,
         "11, 4, 1, 'UN', 1, 'N', 5102, 3, 0.5, 0.25, 0.125, 0, 0, 0, null, 3, 0, 0.0050, "
         "null, 3, 0, 0.0050, ''"},
        {linha,
         "11, 5, 1, 'UN', 1, 'N', 5102, 4.0049, 0, 0, 0, 0, 0, 0, '01', 4, 1.65, 0.0660, "
         "'01', 4, 7.6, 0.3040, 'A'"},
        {linha,
         "11, 6, 1, 'UN', 1, 'N', 5102, 5, 0, 0, 0, 0, 0, 0, '01', 5, 1.65, 0.0825, "
         "'01', 5, 7.6, 0.3800, 'a'"},
        {linha,
         "11, 7, 1, 'UN', 1, 'N', 5102, 6, 0, 0, 0, 0, 0, 0, '01', 6, 1.65, 0.0990, "
         "'01', 6, 7.6, 0.4560, 'A' || ascii_char(1) || 'B'"},
        {linha,
         "11, 8, 1, 'UN', 1, 'N', 5102, null, 1, 0, 0, 0, 0, 0, '01', 0, 1.65, 0.0005, "
         "'01', 0, 7.6, 0.0005, 'A'"},
        {linha,
         "11, 9, 1, 'UN', 1, 'S', 5102, 1000, 0, 0, 0, 0, 0, 0, '01', 1000, 1.65, 16.5, "
         "'01', 1000, 7.6, 76, 'A'"},
        {linha,
         "11, 10, 1, 'UN', 1, 'N', 5102, 7, 0, 0, 0, 0, 0, 0, '1', 7, 1.65, 0.1155, "
         "'01', 7, 7.6, 0.5320, 'A'"},
        {linha,
         "11, 11, 1, 'UN', 1, 'N', 5405, -0.005, 0, 0, 0, 0, 0, 0, '01', -0.005, 1.65, "
         "-0.0050, '01', -0.005, 7.6, -0.0150, null"},
        {linha,
         "12, 1, 1, 'UN', 1, 'N', 5102, null, 2, 0, 0, 0, 0, 0, '01', 0, 1.65, 0, '01', "
         "0, 7.6, 0, ''"},
        {cupom,
         "13, '2026-03-21 10:00:00', 'S', 65, 23, 1, "
         "'35260311222333000181650010000000231000000230'"},
        {linha,
         "13, 1, 1, 'UN', 1, 'N', 5102, 9, 0, 0, 0, 0, 0, 0, '01', 9, 1.65, 0.1485, "
         "'01', 9, 7.6, 0.6840, 'A'"},
        {cupom, "14, '2026-04-01 00:00:00', 'N', 65, 24, 1, 'x'"},
        {linha,
         "14, 1, 1, 'UN', 1, 'N', 5102, 9, 0, 0, 0, 0, 0, 0, '01', 9, 1.65, 0.1485, "
         "'01', 9, 7.6, 0.6840, 'A'"},
        {cupom, "15, '2026-02-28 23:59:59', 'N', 65, 25, 1, 'y'"},
        {cupom, "16, '2026-03-22 10:00:00', 'N', 59, 26, 1, 'z'"},
        {linha,
         "16, 1, 1, 'UN', 1, 'N', 5102, 9, 0, 0, 0, 0, 0, 0, '01', 9, 1.65, 0.1485, "
         "'01', 9, 7.6, 0.6840, 'A'"},
    };
    for (const auto& [modelo, valores] : comandos) {
        const QString sql = QString::fromLatin1(modelo).arg(QLatin1String(valores));
        SCOPED_TRACE(sql.toStdString());
        c_->ExecSQL(sql);
    }
    {
        TFxSPEDPisCofins fx;
        fx.SetRelogio([] { return QDate(2026, 12, 1); });
        TGeracaoContribuicoes g(*c_, fx);
        // Five coupons belong in the file, so passes of two cut their list more than once.
        g.SetDocumentosPorPassada(2);
        // No Recalcular before this, for the same reason as in the comparison of the own notes:
        // the stored taxes must reach the sums unchanged.
        g.Gerar(o_);
    }
    const QByteArray bytes = Ler(arquivo_);

    // The NFC-e's records of the file: C100 of model 65 and the C175 after them.
    QList<QStringList> arquivo;
    // Carries the kind of the last C100 over to the C175 records after it, as these do not name
    // their coupon.
    bool nfce = false;
    for (const QString& l : LinhasDoArquivo(bytes)) {
        const QStringList campos = CamposDaLinha(l);
        if (campos.value(0) == QLatin1String("C100")) {
            nfce = campos.value(4) == QLatin1String("65");
        }
        if (nfce && (campos.value(0) == "C100" || campos.value(0) == "C175")) {
            arquivo.append(campos);
        }
    }

    // The same records from the procedures, each field by its position (a control character
    // of a text is written as a blank).
    using Campos = QList<std::pair<int, QString>>;
    QList<std::pair<QString, Campos>> esperado;
    const auto texto = [](const platform::db::Field& f) {
        QString t = f.AsString().trimmed();
        for (QChar& ch : t) {
            if (ch.unicode() < 0x20) {
                ch = QChar(' ');
            }
        }
        return t;
    };
    // Also used for the rates, as C175 is expected with two decimals in them where C170 has four.
    const auto valor = [](const platform::db::Field& f) {
        return f.IsNull() ? QStringLiteral("0,00") : f.AsCurrency().ToString(2);
    };
    platform::db::Query n(*c_);
    n.Open(QStringLiteral(
        "select * from SP_SPED_PISCOFINS_REG_C100_NFCE('2026-03-01', '2026-03-31')"));
    for (; !n.Eof(); n.Next()) {
        const auto f = [&](const char* c) -> const platform::db::Field& {
            return n.FieldByName(QLatin1String(c));
        };
        // This procedure gives the situation as the text "00", so it is compared as text and not
        // as a number.
        const bool regular = f("COD_SIT").AsString() == QLatin1String("00");
        // Fields 1 to 4 are not listed, so they are not compared. The model in field 4 has already
        // been used to pick the records.
        Campos campos{{5, regular ? "00" : "02"},
                      {6, texto(f("SER_NFCE")).rightJustified(3, QChar('0'))},
                      {7, texto(f("NUM_DOC"))},
                      {8, texto(f("CHV_NFCE"))}};
        if (regular) {
            campos += Campos{{9, f("DT_DOC").AsDate().toString(QStringLiteral("ddMMyyyy"))},
                             {11, valor(f("VL_DOC"))},
                             {13, valor(f("VL_DESC"))},
                             {15, valor(f("VL_MERC"))},
                             {20, valor(f("VL_BC_ICMS"))},
                             {21, valor(f("VL_ICMS"))},
                             {25, valor(f("VL_PIS"))},
                             {26, valor(f("VL_COFINS"))}};
        }
        esperado.append({QStringLiteral("C100"), campos});
        // Coupon 13 is cancelled and has a line, for which no C175 must be expected.
        if (!regular) {
            continue;
        }
        platform::db::Query i(*c_);
        i.Open(QStringLiteral("select * from SP_SPED_PISCOFINS_REG_C175_NFCE(%1)")
                   .arg(texto(f("ID_CPFISCAL"))));
        for (; !i.Eof(); i.Next()) {
            const auto g = [&](const char* c) -> const platform::db::Field& {
                return i.FieldByName(QLatin1String(c));
            };
            // The PIS situation in field 4 is not among the compared positions. The order of the
            // groups, which depends on it, is checked through the amounts and accounts at each
            // index.
            esperado.append({QStringLiteral("C175"), Campos{{1, texto(g("CFOP"))},
                                                            {2, valor(g("VL_OPR"))},
                                                            {3, valor(g("VL_DESC"))},
                                                            {5, valor(g("VL_BC_PIS"))},
                                                            {6, valor(g("ALIQ_PIS"))},
                                                            {9, valor(g("VL_PIS"))},
                                                            {11, valor(g("VL_BC_COFINS"))},
                                                            {12, valor(g("ALIQ_COFINS"))},
                                                            {15, valor(g("VL_COFINS"))},
                                                            {16, texto(g("COD_CTA"))}}});
        }
    }
    ASSERT_EQ(arquivo.size(), esperado.size());
    for (int k = 0; k < arquivo.size(); ++k) {
        SCOPED_TRACE(arquivo[k].join(QChar('|')).toStdString());
        // Stops at the first record of another kind, since from there on the two lists no longer
        // describe the same coupon or group.
        ASSERT_EQ(arquivo[k].value(0), esperado[k].first);
        for (const auto& [indice, campo] : esperado[k].second) {
            EXPECT_EQ(arquivo[k].value(indice), campo) << "field " << indice;
        }
    }
    // The cases the comparison is about: the coupons' order and coupon 21's groups.
    QStringList ordem, grupos;
    // Set at a C100 and used for the C175 after it, so only the groups of coupon 21 are gathered.
    bool de21 = false;
    for (const auto& r : arquivo) {
        if (r.value(0) == QLatin1String("C100")) {
            ordem << r.value(7);
            de21 = r.value(7) == QLatin1String("21");
        } else if (de21) {
            grupos << r.value(1) + QLatin1Char(' ') + r.value(16);
        }
    }
    // Numbers 10 and 11 are the coupons of Fixture. Then 21 and 22, which share an instant, follow
    // their ids 11 and 12. Number 22 is written although it has no goods value, and 24, 25 and 26
    // are absent.
    EXPECT_EQ(ordem, (QStringList{"10", "11", "21", "22", "23"}));
    EXPECT_EQ(grupos, (QStringList{"5102 ", "5102 ", "5102 A", "5102 A B", "5102 a", "5102 A",
                                   "5405 ", "6102 3.1.01.001"}));
}

TEST_F(GeracaoContribuicoes, BlocoCEmPassadasIgualAUmaPassada) {
    // Large enough for the whole month to go in one pass, which gives the reference bytes.
    const QByteArray umaPassada = Gerar(100000);
    // Without this check two runs that both failed to write a file would compare as equal, as Ler
    // would return the same marker for each.
    ASSERT_NE(umaPassada, QByteArray("<ausente>"));
    // Removes the first result, so the bytes read next can only come from the second run.
    QFile::remove(arquivo_);
    // This run also recalculates rows that were already recalculated, so equal bytes show as well
    // that a second recalculation changes nothing that is written.
    const QByteArray passadas = Gerar(1);
    EXPECT_EQ(passadas, umaPassada);
    // No spool file stays behind.
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files),
              QStringList{QFileInfo(arquivo_).fileName()});
}

TEST_F(GeracaoContribuicoes, SoNfceAindaEscreveOBloco0SemDocumentosNasConsultas) {
    o_.nfe = o_.nfep = o_.nfs = false;
    const QByteArray bytes = Gerar();
    EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
    // The NFC-e bring no participants, and their product is not listed in 0200 either, though both
    // coupons sell product 1.
    EXPECT_EQ(Registros(bytes, QStringLiteral("0150")).size(), 0);
    EXPECT_EQ(Registros(bytes, QStringLiteral("0200")).size(), 0);
    EXPECT_EQ(Registros(bytes, QStringLiteral("0140")).size(), 1);
    EXPECT_EQ(Registros(bytes, QStringLiteral("C100")).size(), 2);
    // Only the account of CFOP 5102 is named by a C175. The stock account of the incoming CFOPs
    // has no document left to name it.
    EXPECT_EQ(Registros(bytes, QStringLiteral("0500")).size(), 1);
}

// The company's settings and what block 0 makes of them, or the message that stops the run.
TEST_F(GeracaoContribuicoes, ConfiguracaoDaEmpresaNoBloco0) {
    // One company setting per case. A case either expects a message, and then the last three
    // members are not used, or expects one field of one record in a file that is written.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* recibo;
        const char* erro;      // empty when the file is written
        const char* reg;       // the record checked
        // Counted with REG as 0, as in the lists of Registros.
        int campo;             // its field
        const char* esperado;  // its value
    };
    // The settings are stored as one character, and the cases pair valid codes with ones that must
    // be refused. A correcting file (type '1') needs the receipt of the earlier one, and the same
    // setting is tried with and without it. Criterion '0' falls back to "1" while '9' is written
    // as it is. The bad account and the unhandled CST show that a fault in the document data stops
    // the run too, not only one in the company row.
    const Caso casos[] = {
        {"atividade 7 é outros", "update TBEMPRESA set EMP_IND_ATIV = '7'", "", "", "0000", 13,
         "9"},
        {"atividade ausente", "update TBEMPRESA set EMP_IND_ATIV = null", "",
         "Indicador de Natureza da Empresa não informada.", "", 0, ""},
        {"retificadora com recibo", "update TBEMPRESA set EMP_SPEDPC_TIPOESCRITURACAO = '1'",
         "77777777777777777777777777777777777777777", "", "0000", 4,
         "77777777777777777777777777777777777777777"},
        {"retificadora sem recibo", "update TBEMPRESA set EMP_SPEDPC_TIPOESCRITURACAO = '1'", "",
         "Número do recibo da escrituração anterior não informado.", "", 0, ""},
        {"tipo de escrituração inválido", "update TBEMPRESA set EMP_SPEDPC_TIPOESCRITURACAO = 'X'",
         "", "Favor verificar os parametros da Empresa, { Tipo Escrituração PIS e COFINS }", "", 0,
         ""},
        {"situação especial inválida", "update TBEMPRESA set EMP_SPEDPC_SITUACAOESPECIAL = 'X'", "",
         "Favor verificar os parametros da Empresa, { Situação Especial PIS e COFINS }", "", 0, ""},
        {"situação especial de cisão", "update TBEMPRESA set EMP_SPEDPC_SITUACAOESPECIAL = '1'", "",
         "", "0000", 3, "1"},
        {"natureza jurídica inválida", "update TBEMPRESA set EMP_IND_NAT_PJ = 'X'", "",
         "Favor verificar os parametros da Empresa, { Natureza Jurídica PIS e COFINS }", "", 0, ""},
        {"cooperativa", "update TBEMPRESA set EMP_IND_NAT_PJ = '1'", "", "", "0000", 12, "01"},
        {"critério 0 fica no padrão",
         "update TBEMPRESA set EMP_SPEDPC_INCIDENCTRIBUPERIODO = '1', "
         "EMP_SPEDPC_CRITERIOESCRAPURADOT = '0'",
         "", "", "0110", 4, "1"},
        {"regime de competência detalhada",
         "update TBEMPRESA set EMP_SPEDPC_INCIDENCTRIBUPERIODO = '1', "
         "EMP_SPEDPC_CRITERIOESCRAPURADOT = '9'",
         "", "", "0110", 4, "9"},
        {"conta de natureza desconhecida",
         "update TB_CONTA_CONTABIL set CODIGO_NAT_CONTA = '07' where ID_CONTA_CONTABIL = 2", "",
         "Valor informado [07] deve estar entre (01,02,03,04,05 e 09)", "", 0, ""},
        {"conta de tipo desconhecido",
         "update TB_CONTA_CONTABIL set TIPO_CONTA = 'X' where ID_CONTA_CONTABIL = 2", "",
         "Valor informado [X] deve estar entre (S e A)", "", 0, ""},
        {"sem contador", "delete from TB_CONTADOR", "", "Dados do contador não foram configurados!",
         "", 0, ""},
        {"CST 061 não tratado",
         "update TBNFENTRADAITEM set NFEI_IDCSTB = '61' where "
         "NFEI_IDNFENTRADAITEM = 2",
         "", "CST 61 não tratado, favor contactar suporte técnico", "", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reloads the data, since the statement of the previous case changed or deleted rows that
        // this one needs as Fixture wrote them.
        SetUp();
        Sql(c.sql);
        o_.numeroReciboAnterior = QString::fromLatin1(c.recibo);
        // Clears the file of an earlier case, so that the check below says whether this run left
        // one.
        QFile::remove(arquivo_);
        // Looks at the first character: an empty message marks a case that must write its file.
        if (*c.erro) {
            try {
                Gerar();
                // Reached only when Gerar returns normally, which is itself the failure in these
                // cases.
                ADD_FAILURE() << "sem erro";
            } catch (const platform::base::EErro& e) {
                // The whole message is compared, so its wording and accents are part of the
                // expected result. An exception of another type is not caught here and fails the
                // test.
                EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro));
            }
            // A refused configuration must leave nothing behind under the final name.
            EXPECT_FALSE(QFile::exists(arquivo_));
            continue;
        }
        const QByteArray bytes = Gerar();
        const auto r = Registros(bytes, QString::fromLatin1(c.reg));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].value(c.campo), QString::fromUtf8(c.esperado));
        // The changed setting must also leave a file that the verifier accepts, not just the right
        // value in one field.
        EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdContribuicoes()),
                  QStringList());
    }
}

// A note entered by another workstation while the run reads is not in the file, so nothing
// of it is missing from block 0.
TEST_F(GeracaoContribuicoes, LeituraNumSoInstantaneo) {
    TFxSPEDPisCofins fx;
    fx.SetRelogio([] { return QDate(2026, 12, 1); });
    TGeracaoContribuicoes g(*c_, fx);
    // A second connection to the same database stands in for the other workstation, so its rows
    // are written outside the connection that the run reads with.
    Connection outra(banco_->Params());
    bool inserido = false;
    g.SetProgressoGeral([&](const QString& texto, int, int) {
        // The progress message is used as a hook into the middle of the run. The flag makes the
        // insert happen once, as a repeated message would insert the same ids again.
        if (texto == QLatin1String("Iniciando Bloco C...") && !inserido) {
            inserido = true;
            outra.ExecSQL(QStringLiteral(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, "
                "CLI_CNPJCPF) values (30, 'Novo Cliente', 'F', '529.982.247-25')"));
            outra.ExecSQL(QStringLiteral(
                "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
                "NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO) values (9, 1, 'S', 'E', "
                "'55', 30, '2026-03-20 10:00:00')"));
        }
    });
    g.Gerar(o_);
    // If the progress text changed, the insert would not happen and the checks below would pass
    // without testing anything. This makes the test fail instead.
    ASSERT_TRUE(inserido);
    const QByteArray bytes = Ler(arquivo_);
    EXPECT_EQ(VerificarArquivoSped(bytes, tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
    for (const auto& l : Registros(bytes, QStringLiteral("C100"))) {
        // C30 would be the code of customer 30, whom only the note inserted during the run names.
        EXPECT_NE(l.value(3), QStringLiteral("C30"));
    }
}

TEST_F(GeracaoContribuicoes, CancelamentoNaoDeixaArquivoEMantemOAntigo) {
    {
        // The block closes this file before the run starts, so its content is on disk and no
        // handle is open on the target.
        QFile antigo(arquivo_);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    TFxSPEDPisCofins fx;
    fx.SetRelogio([] { return QDate(2026, 12, 1); });
    TGeracaoContribuicoes g(*c_, fx);
    g.SetDocumentosPorPassada(1);
    bool cancelar = false;
    // The generator asks this function whether to stop. The test changes its answer from the
    // progress handler below.
    g.SetCancelado([&] { return cancelar; });
    g.SetProgressoGeral([&](const QString& texto, int, int) {
        // Cancels when the outgoing notes begin. The incoming groups come before them in block C,
        // so the run stops with work already done and not at its start.
        if (texto.startsWith(QLatin1String("Gerando Bloco C, Nota Fiscal de Saida"))) {
            cancelar = true;
        }
    });
    EXPECT_THROW(g.Gerar(o_), ECancelamentoContribuicoes);
    // The earlier file must keep its content, so an unfinished run may not write over it before
    // the new one is complete.
    EXPECT_EQ(Ler(arquivo_), QByteArray("antigo"));
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files),
              QStringList{QFileInfo(arquivo_).fileName()});
    // The next run writes a whole file.
    cancelar = false;
    // The handler has to go as well as the flag, or it would cancel the second run at the same
    // point.
    g.SetProgressoGeral({});
    // Uses the same generator object again, so nothing kept from the cancelled run may reach this
    // file.
    g.Gerar(o_);
    EXPECT_EQ(VerificarArquivoSped(Ler(arquivo_), tools::sped::testing::LeiauteEfdContribuicoes()),
              QStringList());
}

// The run's handlers of the C481, C485, C491 and C495 lines: a zero quantity base or rate per
// quantity is an empty field, the other zero fields are written.
TEST_F(GeracaoContribuicoes, EventosDosRegistrosDeQuantidade) {
    using namespace tools::sped::efdcontrib;
    TFxSPEDPisCofins fx;
    fx.SetRelogio([] { return QDate(2026, 12, 1); });
    TGeracaoContribuicoes g(*c_, fx);
    // The records are added from the progress handler at the message about writing the text, when
    // the blocks have been built and the text is about to be produced. This puts records in the
    // file that the documents of Fixture do not give.
    g.SetProgressoGeral([&](const QString& texto, int, int) {
        if (texto != QLatin1String("Gerando Arquivo TXT...")) {
            return;
        }
        TBloco_C& c = fx.Bloco_C();
        // The methods that create records take no parent, so the order of the calls sets the
        // nesting: C400 first, then C405, then the C481 and C485 under it.
        TRegistroC400& ecf = *c.RegistroC400New();
        ecf.COD_MOD = QStringLiteral("2D");
        ecf.ECF_MOD = QStringLiteral("MP-4000");
        ecf.ECF_FAB = QStringLiteral("BE0123456789");
        c.RegistroC405New()->DT_DOC = platform::base::DateToTDateTime(QDate(2026, 3, 5));
        for (auto* r : {c.RegistroC481New()}) {
            // The zeros are assigned explicitly because the test is about a value of zero and not
            // about a field left unset.
            r->VL_BC_PIS = 0.0;
            r->QUANT_BC_PIS = 0.0;
            r->ALIQ_PIS_QUANT = 0.0;
        }
        TRegistroC485& c485 = *c.RegistroC485New();
        c485.VL_BC_COFINS = 0.0;
        c485.QUANT_BC_COFINS = 0.0;
        c485.ALIQ_COFINS_QUANT = 0.0;
        // Opens the other branch, and must come before the C491 and C495 that belong to it.
        c.RegistroC490New()->COD_MOD = QStringLiteral("2D");
        TRegistroC491& c491 = *c.RegistroC491New();
        c491.VL_BC_PIS = 0.0;
        c491.QUANT_BC_PIS = 0.0;
        c491.ALIQ_PIS_QUANT = 0.0;
        TRegistroC495& c495 = *c.RegistroC495New();
        c495.VL_BC_COFINS = 0.0;
        c495.QUANT_BC_COFINS = 0.0;
        c495.ALIQ_COFINS_QUANT = 0.0;
    });
    g.Gerar(o_);
    const QByteArray bytes = Ler(arquivo_);
    // VL_BC, QUANT_BC and ALIQ_QUANT: 3, 5 and 6 in C481/C485, 5, 7 and 8 in C491/C495.
    const std::pair<const char*, int> registros[] = {
        {"C481", 3}, {"C485", 3}, {"C491", 5}, {"C495", 5}};
    for (const auto& [reg, base] : registros) {
        SCOPED_TRACE(reg);
        const auto linhas = Registros(bytes, QString::fromLatin1(reg));
        ASSERT_EQ(linhas.size(), 1);
        // The value base is the control: it was set to the same zero and must be written, which
        // shows that only the two quantity fields are left empty.
        EXPECT_EQ(linhas[0].value(base), QStringLiteral("0,00"));
        EXPECT_EQ(linhas[0].value(base + 2), QString());
        EXPECT_EQ(linhas[0].value(base + 3), QString());
    }
}

TEST(IndicadorAtividadeContribuicoes, CodigosDaEmpresa) {
    using namespace tools::sped::efdcontrib;
    // Codes 0 to 5 have their own entry. A code beyond them, such as 7, and a negative one give
    // the same result as 5.
    const std::pair<int, TFxIndAtiv> casos[] = {
        {0, indAtivIndustrial},   {1, indAtivPrestadorServico}, {2, indAtivComercio},
        {3, indAtivoFincanceira}, {4, indAtivoImobiliaria},     {5, indAtivoOutros},
        {7, indAtivoOutros},      {-1, indAtivoOutros}};
    for (const auto& [valor, esperado] : casos) {
        // The code is added to the message because the loop would otherwise not show which pair
        // failed.
        EXPECT_EQ(IndicadorAtividade(valor), esperado) << valor;
    }
}

}  // namespace
}  // namespace tools::efdcontrib
