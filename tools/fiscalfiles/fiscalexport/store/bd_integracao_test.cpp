/*
 * Runs the fiscal export against a scratch database that holds one month of documents and checks
 * the text file it writes, then checks that the program's own reads and sums agree with the stored
 * procedures. The fixture's tests share one database, filled once, while each test gets its own
 * TBD and temporary folder. Tests that need more rows either add them inside a transaction they
 * roll back, or delete them again during the run. The comparison tests put rows from both sides
 * into text of one form, so that a difference in value, column or order shows up as unequal lists.
 */
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "bo_caminhos.h"
#include "platform/base/text_encoding.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "tools/fiscalfiles/fiscalexport/core/leiaute_integracao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace tools::fiscalexport {
namespace {

using platform::db::Connection;

// A file that cannot be opened gives the same empty result as an empty file, so a caller that must
// tell the two apart has to check for itself.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes are decoded as Windows-1252 before the split, so accented names compare as text and
// the fixed column positions count characters. An empty file gives an empty list, and the callers
// that take first() or last() count on the run having written something.
QStringList Linhas(const QString& caminho) {
    QString texto = platform::base::DecodeWindows1252(Ler(caminho));
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    // The line end after the last record leaves one empty piece behind: two records, both ended by
    // CRLF, split into three. Just one piece is dropped, so a stray blank line in the file still
    // raises the count and upsets the trailer check.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    return linhas;
}

// Gives the three-letter record tags in order of first appearance, since removeDuplicates keeps
// the first of equal entries. NFM, NFD, NFI, NFM, NFD, NFI becomes NFM, NFD, NFI, so the result
// shows which kinds of record are there and which kind starts first, but not how often they
// alternate.
QStringList Etiquetas(const QStringList& linhas) {
    QStringList t;
    for (const QString& l : linhas) {
        t << l.left(3);
    }
    t.removeDuplicates();
    return t;
}

// March 2026 of a shop with a fiscal printer: a supplier's note of two lines, an emitted and a
// cancelled outgoing note (the emitted one with a carrier), a Z reduction with coupons under
// rates, substitution, exemption, a cancelled line and a cancelled coupon, an authorised and
// a cancelled CT-e; April holds a note that does not fit the file (for the failure case).
class BancoIntegracao : public ::testing::Test {
protected:
    // Runs once before the first test of the fixture. The rows are written through a local
    // connection that is gone by the time the tests open theirs, and they stay for the whole
    // suite, so a test that changes them must put them back.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        Connection c(banco_->Params());
        // Rows stand after the rows whose ids they name; keep that order when adding one. The
        // amounts fit together: the entry's lines of 100 and 200 with freight 10 and IPI 5 make
        // 315, and their ICMS of 18 and 36 makes 54. The outgoing line of 1244.565 less 10 is
        // 1234.565, held as 1234.57 in the base and as 1234.56 in the note's total, so half a cent
        // matters. A changed amount or an added March row also changes the expected file and the
        // counts in the tests.
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG) "
            "values (1, 'Mercado Bom Preço Ltda', '11222333000181', '110042490114')",
            "insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, PC_BC, PC_ALIQUOTA) values "
            "(7, 'PIS cumulativo', '01', 100, 0.65)",
            "insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST, PC_BC, PC_ALIQUOTA) values "
            "(7, 'COFINS cumulativo', '01', 100, 3)",
            "insert into TB_CONFIG_IPI (ID, DESCRICAO, CST, PC_BC, PC_ALIQUOTA) values "
            "(7, 'IPI 5%', '50', 100, 5)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_CFG_PIS, PROD_CFG_COFINS, PROD_CFG_IPI) values (1, 'Arroz 5kg', '1006.30.21', "
            "'PC', 18, 100, 'T', 0, '00', 7, 7, 7)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_IDCSTA, PROD_IDCSTB) values "
            "(2, 'Refrigerante 2l', '2202.10.00', 'UN', 0, 100, 'F', 0, '60')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_IDCSTA, PROD_IDCSTB) values "
            "(3, 'Leite 1l', '0401.10.10', 'UN', 0, 100, 'I', 0, '40')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA) values (4, 'Produto sem "
            "movimento', '1006.30.21', 'UN', 18, 100, 'T')",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
            "FOR_CNPJCPF, FOR_INSCESTRG, FOR_MEEPP, FOR_ENDERECO, FOR_ENDNUMERO, FOR_ENDBAIRRO, "
            "FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDCEP) values (10, 'J', 'Atacado Sul', "
            "'45.997.418/0001-53', '110042490114', 'S', 'Rua das Flores', '100', 'Centro', "
            "'Campinas', 'SP', '13010000')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_TPPESSOA, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_ENDCEP) values (20, 'J', 'Cliente RJ', '33.000.167/0001-01', "
            "'81281900', 'Av. Rio Branco', '1', 'Centro', 'Rio de Janeiro', 'RJ', '20090003')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_TPPESSOA, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
            "CLI_ENDCIDADE, CLI_ENDUF) values (21, 'F', 'José da Silva', '123.456.789-09', "
            "'Santos', 'SP')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_TPPESSOA, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
            "CLI_ENDUF) values (22, 'J', 'Sem movimento', '22.222.222/0001-22', 'SP')",
            "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_TPPESSOA, TRA_RAZAOSOCIAL, "
            "TRA_CNPJCPF, TRA_ENDCIDADE, TRA_ENDUF) values (30, 'J', 'Transportes Rápidos', "
            "'04.252.011/0001-10', 'Campinas', 'SP')",
            // The supplier's note: two lines of one CFOP and rate, IPI on the first.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_TPEMITENTE, NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, "
            "NFE_SERIE, NFE_VLRFRETE, NFE_VLRIPI, NFE_VLRBASEICMS, NFE_VLRICMS, NFE_VLRPRODUTO, "
            "NFE_VLRNOTAFISCAL, NFE_CHAVE) values (1, 10, 'F', 'T', '55', '2026-03-02', "
            "'2026-03-03', 4567, '0', 10, 5, 300, 54, 300, 315, "
            "'35260345997418000153550010000045671000045670')",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, "
            "NFEI_VLRTOTAL, NFEI_VLRIPI, NFEI_ICMS_VBC, NFEI_ICMS_VICMS, NFEI_PIS_CST, "
            "NFEI_PIS_ALIQUOTA, NFEI_PIS_BC, NFEI_PIS_VALOR) values (1, 1, 1, 1102, 0, '00', "
            "10, 18, 100, 5, 100, 18, '50', 1.65, 100, 1.65)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, "
            "NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values (1, 2, 2, 1102, 0, '00', "
            "1.2345, 18, 200, 200, 36)",
            // An entry still open is not in the file.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO) values (2, 10, 'A', '2026-03-10', "
            "'2026-03-10', 99)",
            // The company's note to a customer of another state, with a carrier.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO, NFS_DTSAIDA, NFS_IDTRANSPORTADORA, NFS_VLRBASEICMS, NFS_VLRICMS, "
            "NFS_VLRPRODUTO, NFS_VLRNOTAFISCAL, NFS_VLRDESCONTO, NFS_NFE_CHAVE) values (15, 1, "
            "'E', 20, '2026-03-20 10:30:00', '2026-03-21', 30, 1234.57, 148.15, 1244.56, "
            "1234.56, 10, '35260311222333000181550010000000151000000153')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_VLRDESCONTO, NFSI_IDCFOP, "
            "NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, "
            "NFSI_VLRICMS, NFSI_PIS_SITUACAO, NFSI_PIS_ALIQUOTA, NFSI_PIS_VLRBASE, "
            "NFSI_PIS_VLRIMPOSTO) values (15, 1, 1, 1, 100, 1244.565, 10, 6102, 0, '20', 12, "
            "100, 1234.57, 148.15, '01', 0.65, 1234.57, 8.02)",
            // A cancelled note is in the file, marked.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO, NFS_VLRPRODUTO, NFS_VLRNOTAFISCAL) values (16, 1, 'C', 21, "
            "'2026-03-31 23:59:00', 50, 50)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTA, "
            "NFSI_IDCSTB) values (16, 1, 1, 3, 5, 50, 5102, 0, '40')",
            // An open note is not.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO) values (17, 1, 'A', 22, '2026-03-25 09:00:00')",
            // The printer's Z reduction of 10 March and its coupons.
            "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSERIE, "
            "RDZ_NUMSEQUENCIA, RDZ_CONTREDUCAO, RDZ_CONTREINICIO, RDZ_COOINICIAL, RDZ_COOFINAL, "
            "RDZ_GTINICIAL, RDZ_GTFINAL, RDZ_VLRVENDABRUTA) values (12, '2026-03-10 22:00:00', "
            "'BE091210100011223344', 1, 250, 3, 1200, 1203, 100000, 100147.5, 147.5)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO, "
            "CUF_CANCELADO) values (100, 1, 1201, '2026-03-10 09:00:00', 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO) "
            "values (100, 1, 1, 5102, '1800', 2, 50, 100, 5)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (100, 2, "
            "2, 5405, 'F', 1, 30, 30)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO) "
            "values (100, 3, 3, 5102, 'I', 1, 7, 7, 'S')",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO) "
            "values (101, 1, 1202, '2026-03-10 10:00:00')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
            "CFI_VLRACRESCIMO_RATEIO) values (101, 1, 3, 5102, 'I', 2, 5, 10, 0.5)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (101, 2, "
            "1, 5102, '1250', 1, 2, 2)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO, "
            "CUF_CANCELADO) values (102, 1, 1203, '2026-03-10 11:00:00', 'S')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
            "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (102, 1, "
            "1, 5102, '1800', 1, 40, 40)",
            // The CT-e: one authorised to the customer of Rio, one cancelled.
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, ID_CFOP, "
            "ID_REMETENTE_TIPO, ID_REMETENTE, ID_DESTINATARIO_TIPO, ID_DESTINATARIO, "
            "ID_SITUACAO_TRIBUTARIA, VL_TOTAL_PRETACAO_SERVICO, VL_BC_ICMS, VL_ALIQUOTA_ICMS, "
            "VL_ICMS, AUT_CHAVE, AUT_PROTOCOLO, AUT_DTHORA) values (321, 1, 'E', "
            "'2026-03-15 08:00:00', 6352, 0, 21, 0, 20, 0, 850.75, 850.75, 12, 102.09, "
            "'35260311222333000181570010000003211000003210', '135260000012345', "
            "'2026-03-15 08:01:00')",
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, ID_CFOP, "
            "ID_DESTINATARIO_TIPO, ID_DESTINATARIO, VL_TOTAL_PRETACAO_SERVICO) values (322, 1, "
            "'C', '2026-03-16 08:00:00', 5353, 0, 22, 100)",
            // April: a good entry and an outgoing note whose number does not fit the file.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE) values "
            "(3, 10, 'F', '55', '2026-04-01', '2026-04-02', 5000, '1')",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO) values (12345678, 1, 'E', 20, '2026-04-05 10:00:00')",
        };
        for (const char* sql : comandos) {
            // The literals hold accented letters, so they are read as UTF-8; taken as Latin-1,
            // each such letter would become two wrong characters in the stored names.
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    // Runs after the last test, when the fixture objects and their TBD connections have already
    // been destroyed, so the database is not deleted under an open one.
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // A new TBD for each test keeps a failed run or an open statement in one test from reaching
    // the next, although the data behind them is the same.
    void SetUp() override { bd_ = std::make_unique<TBD>(banco_->Params()); }

    // The options for the whole of March. The four flags are positional, in the order reductions,
    // entries, exits, CT-e, and default to on. Both dates belong to the period, so a single day is
    // asked for by setting them equal.
    TOpcoesIntegracao Marco(bool ecf = true, bool entradas = true, bool saidas = true,
                            bool cte = true) const {
        TOpcoesIntegracao o;
        o.Inicio = QDate(2026, 3, 1);
        o.Fim = QDate(2026, 3, 31);
        o.ECF = ecf;
        o.Entradas = entradas;
        o.Saidas = saidas;
        o.CTe = cte;
        return o;
    }

    // Writes one export into the test's own folder and returns its path. The
    // TArquivoIntegracaoContabil is built anew on each call, while the connection in bd_ is
    // reused, as it would be for several runs in a row. Tests that need the counters or the
    // callbacks build their own object and call GerarArquivoIntegracao directly, because this one
    // is gone on return.
    QString Gerar(const TOpcoesIntegracao& opcoes,
                  const QString& nome = QStringLiteral("MRL.TXT")) {
        const QString caminho = pasta_.filePath(nome);
        TArquivoIntegracaoContabil arquivo(bd_->Origens());
        GerarArquivoIntegracao(*bd_, arquivo, opcoes, caminho);
        return caminho;
    }

    // Shared by the suite and owned through a raw pointer: created in SetUpTestSuite, deleted in
    // TearDownTestSuite, and null outside that span.
    static testsupport::BancoTeste* banco_;
    // A folder per test object, removed with it. It starts empty, which the failure test needs
    // when it lists what a broken run left behind.
    QTemporaryDir pasta_;
    std::unique_ptr<TBD> bd_;
};

// A static data member that is not inline needs this definition outside the class; it stays null
// until the suite's set-up fills it.
testsupport::BancoTeste* BancoIntegracao::banco_ = nullptr;

// The comparison is on raw bytes, not on decoded lines, so the encoding, the padding, the line
// ends and the record order all have to match. A deliberate change to the layout or to the March
// rows needs the expected file changed with it.
TEST_F(BancoIntegracao, OMesInteiroDaOArquivoConferido) {
    const QString caminho = Gerar(Marco());
    const QByteArray gerado = Ler(caminho);
    const QByteArray esperado =
        Ler(bo_caminhos::FISCALEXPORT_TESTDATA() + QStringLiteral("/integracao_marco_2026.txt"));
    // Ler returns nothing for a missing file, so without this check a missing expected file and an
    // empty export would compare equal and the test would pass.
    ASSERT_FALSE(esperado.isEmpty());
    // On a mismatch the generated text is printed whole, since the temporary folder is removed
    // with the test.
    EXPECT_EQ(gerado, esperado) << gerado.toStdString();
}

// Runs the export with one kind of document at a time and then with all four, and compares the
// record tags. Entries and exits share the NFM, NFD and NFI records, so their two cases expect the
// same list. CAD appears in every case because people come from whichever documents were read,
// while PRD is absent when only the CT-e are asked for.
TEST_F(BancoIntegracao, CadaOpcaoSozinhaEJuntas) {
    // The flags follow Marco's parameter order, and the tags stand in the order in which they
    // first appear in the file. A record type moved to another stage changes the lists here.
    const struct {
        TOpcoesIntegracao opcoes;
        QStringList etiquetas;
    } casos[] = {
        {Marco(false, false, false, true), {"EMP", "CAD", "CTE", "CTI", "FIM"}},
        {Marco(true, false, false, false), {"EMP", "RZM", "RZD", "RZI", "CAD", "PRD", "FIM"}},
        {Marco(false, true, false, false), {"EMP", "NFM", "NFD", "NFI", "CAD", "PRD", "FIM"}},
        {Marco(false, false, true, false), {"EMP", "NFM", "NFD", "NFI", "CAD", "PRD", "FIM"}},
        {Marco(),
         {"EMP", "RZM", "RZD", "RZI", "NFM", "NFD", "NFI", "CAD", "PRD", "CTE", "CTI", "FIM"}},
    };
    for (const auto& caso : casos) {
        const QStringList linhas = Linhas(Gerar(caso.opcoes));
        EXPECT_EQ(Etiquetas(linhas), caso.etiquetas) << linhas.join('\n').toStdString();
        // The trailer counts every line, itself included.
        const QStringList fim = LerCampos(LeiauteFIM(), linhas.last());
        // value(1) is the field after the tag. A trailer too short to have one gives an empty text
        // and so 0, which fails the comparison instead of reading past the end of the list.
        EXPECT_EQ(fim.value(1).toInt(), linhas.size());
    }
}

// Checks both ends of the period with single-day runs, and that people and products are limited to
// those the chosen documents name.
TEST_F(BancoIntegracao, UmDiaSoLeOsDocumentosDoDia) {
    TOpcoesIntegracao o = Marco();
    // Note 15 was issued on the 20th and left on the 21st. Finding it in a run for the 20th alone
    // shows that exits are picked by their issue date.
    o.Inicio = o.Fim = QDate(2026, 3, 20);
    const QStringList linhas = Linhas(Gerar(o));
    // Only the outgoing note of the 20th, its customer and carrier and its product.
    EXPECT_EQ(Etiquetas(linhas), (QStringList{"EMP", "NFM", "NFD", "NFI", "CAD", "PRD", "FIM"}));
    QStringList cad;
    for (const QString& l : linhas) {
        if (l.startsWith(QLatin1String("CAD"))) {
            // In a CAD line the name takes the 50 characters after the tag, padded with blanks,
            // hence the trim before comparing.
            cad << l.mid(3, 50).trimmed();
        }
    }
    EXPECT_EQ(cad, (QStringList{"Cliente RJ", QString::fromUtf8("Transportes Rápidos")}));
    // The last day's timestamps count: the cancelled note of 31 March at 23:59.
    o.Inicio = o.Fim = QDate(2026, 3, 31);
    const QStringList ultimo = Linhas(Gerar(o));
    // Stops the test here if the file is too short, because the next check indexes the second
    // line.
    ASSERT_GE(ultimo.size(), 2);
    EXPECT_TRUE(ultimo[1].startsWith(QLatin1String("NFMNFS0000016"))) << ultimo[1].toStdString();
}

// Drives the run into an error halfway. Note 12345678 has eight digits where the file's note key
// has seven, as in NFS0000016, so the entries stage succeeds and the exits stage throws.
TEST_F(BancoIntegracao, FalhaNasSaidasNaoTocaOArquivoAnterior) {
    const QString caminho = pasta_.filePath(QStringLiteral("ABRIL.TXT"));
    {
        // The inner block closes the file before the export starts. Otherwise its text could still
        // sit in the buffer, and the open handle could stop the export from replacing the file on
        // Windows.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("arquivo anterior\r\n");
    }
    TOpcoesIntegracao abril = Marco();
    abril.Inicio = QDate(2026, 4, 1);
    abril.Fim = QDate(2026, 4, 30);
    // Built here and not through Gerar, because its counters are read after the exception has left
    // GerarArquivoIntegracao.
    TArquivoIntegracaoContabil arquivo(bd_->Origens());
    QStringList gravadas;
    try {
        GerarArquivoIntegracao(*bd_, arquivo, abril, caminho);
        // Reached when no exception came; it records the failure and leaves the test, so the
        // checks below don't run on a finished export.
        FAIL() << "the run should fail on the outgoing note";
    } catch (const EDatabaseError& e) {
        // The message opens with the document being written, its date as day/month/year and its
        // number padded to nine digits, then two carriage returns and the cause. Only the opening
        // is compared exactly; the wording of the cause is left free.
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(
            "Ocorreu um erro:\rNota Fiscal Saída data: 05/04/2026 número: 012345678\r\r")))
            << e.Mensagem().toStdString();
        // The cause has to name the key that did not fit, written out in full with its eight
        // digits and not cut to the field's width.
        EXPECT_TRUE(e.Mensagem().contains(QLatin1String("NFS12345678")))
            << e.Mensagem().toStdString();
    }
    // The failure is counted once, although the exception passes through more than one level
    // before it reaches the test.
    EXPECT_EQ(arquivo.FErros, 1);
    // The entry of April was written before the failure, yet the older file stays whole and
    // no other file is left in the folder.
    EXPECT_EQ(arquivo.FNFMCount, 1);
    EXPECT_EQ(Ler(caminho), QByteArray("arquivo anterior\r\n"));
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files), QStringList{"ABRIL.TXT"});
    // The connection is free for the next run, which starts from an empty file.
    const QStringList marco = Linhas(Gerar(Marco(), QStringLiteral("ABRIL.TXT")));
    // This run writes to the same name that the failed run was given, so it also shows that the
    // older file is replaced when a run succeeds.
    EXPECT_TRUE(marco.first().startsWith(QLatin1String("EMP")));
    // The trailer's count equals the lines of this file alone, so nothing counted in the failed
    // run was carried over.
    EXPECT_EQ(LerCampos(LeiauteFIM(), marco.last()).value(1).toInt(), marco.size());
}

TEST_F(BancoIntegracao, UmaGeracaoLeUmSoEstadoDoBanco) {
    // A note deleted by another station while the run walks the entries still reaches the
    // file with its lines, and its customer's CAD line too.
    Connection outra(banco_->Params());
    // The insert runs outside StartTransaction, and the test needs it committed at once, since the
    // export reads through another connection. Customer 22 otherwise has just an open note and a
    // cancelled CT-e, neither of which brings it into the file, so its CAD line can come from this
    // note alone.
    outra.ExecSQL(QStringLiteral(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
        "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL) values (18, 1, 'E', 22, '2026-03-26 09:00:00', 9)"));
    // Product 4 is used by no other document of the month, so its PRD record proves that the line
    // was read too.
    outra.ExecSQL(QStringLiteral(
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (18, 1, 1, 4, 1, "
        "9, 5102)"));
    TArquivoIntegracaoContabil arquivo(bd_->Origens());
    bool apagada = false;
    // The callback is the test's way into the middle of a run. The first progress call comes in a
    // stage before the exits, so the note is already deleted and committed when its turn comes.
    // The flag keeps later calls from repeating the delete. The lambda holds references to local
    // variables, so the run has to end before they go.
    arquivo.AoProgredir = [&](int, int) {
        if (!apagada) {
            apagada = true;
            outra.ExecSQL(QStringLiteral("delete from TBNFSAIDA where NFS_IDNFSAIDA = 18"));
        }
    };
    const QString caminho = pasta_.filePath(QStringLiteral("RETRATO.TXT"));
    GerarArquivoIntegracao(*bd_, arquivo, Marco(), caminho);
    // Had no progress call come, the note would still be in the database and the checks below
    // would pass without proving anything.
    ASSERT_TRUE(apagada);
    const QString texto = Linhas(caminho).join('\n');
    EXPECT_TRUE(texto.contains(QLatin1String("NFMNFS0000018"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("NFINFS0000018")));
    EXPECT_TRUE(texto.contains(QLatin1String("CADSem movimento")));
    // The product's id is padded to fourteen digits after the tag.
    EXPECT_TRUE(texto.contains(QLatin1String("PRD00000000000004")));
    // A later run sees the deletion.
    const QString depois = Linhas(Gerar(Marco(), QStringLiteral("DEPOIS.TXT"))).join('\n');
    // Besides showing that the earlier result came from the run's fixed view and not from a failed
    // delete, this confirms that note 18 is out of the shared data, where other tests count the
    // month's notes.
    EXPECT_FALSE(depois.contains(QLatin1String("NFS0000018")));
}

TEST_F(BancoIntegracao, OProgressoDeCadaEtapaContaAsSuasLinhas) {
    // The total of each stage's bar is its number of master rows (counted on the tables for
    // the reductions and notes, in memory for the others), and the bar ends full.
    TArquivoIntegracaoContabil arquivo(bd_->Origens());
    QList<QPair<int, int>> ultimos;
    // The pair -1, -1 stands for a stage that reported no progress. A real call cannot give it, as
    // positions and totals are not negative.
    QPair<int, int> ultimo{-1, -1};
    // Keeps just the latest call, so that what is left at the end of a stage is its final position
    // and total. For two exits that is 2, 2.
    arquivo.AoProgredir = [&](int posicao, int total) { ultimo = {posicao, total}; };
    // Fires once at the end of a stage. Putting the marker back after storing the pair keeps a
    // stage without progress, such as the trailer, from showing the figures of the stage before
    // it.
    arquivo.AoConcluirEtapa = [&](int) {
        ultimos << ultimo;
        ultimo = {-1, -1};
    };
    const QString caminho = pasta_.filePath(QStringLiteral("PROGRESSO.TXT"));
    GerarArquivoIntegracao(*bd_, arquivo, Marco(), caminho);
    // EMP, Z reductions, entries, exits, people, products, CT-e (its second pass), trailer.
    const QList<QPair<int, int>> esperado{{-1, -1}, {1, 1}, {1, 1}, {2, 2},
                                          {4, 4},   {3, 3}, {1, 1}, {-1, -1}};
    EXPECT_EQ(ultimos, esperado);
    EXPECT_EQ(arquivo.FRZMCount, 1);
    // One entry and the two outgoing notes, 15 and the cancelled 16. The open notes 2 and 17 are
    // not counted.
    EXPECT_EQ(arquivo.FNFMCount, 3);
    // Supplier 10, customers 20 and 21 and carrier 30. Customer 21 appears on the cancelled note
    // and as the sender of the CT-e but is written once.
    EXPECT_EQ(arquivo.FCADCount, 4);
    // Products 1, 2 and 3, each counted once although products 1 and 3 occur in both coupons and
    // notes. Product 4 has no movement and stays out.
    EXPECT_EQ(arquivo.FPRDCount, 3);
}

// The rows of a statement, each column by its name (the key columns left out), in order.
QStringList Linhas(platform::db::Query& q, const QStringList& fora = {}) {
    QStringList linhas;
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QString nome = q.Fields(i).Name();
            if (!fora.contains(nome)) {
                // The column's name goes into the text with its value, so a renamed or moved
                // column makes the rows differ even when the values agree.
                campos << nome + QLatin1Char('=') + q.Fields(i).AsString();
            }
        }
        linhas << campos.join(QLatin1Char('|'));
    }
    // Closing here lets the caller use the same statement again; the rows returned are plain text
    // and don't depend on it.
    q.Close();
    return linhas;
}

// More lines than the month's file holds, for the tests that compare the period reads with
// the procedures (kept in the caller's transaction, which is rolled back): deferral, a reduced
// base, the Simples CSOSN, interstate CFOPs, a second printer on the same day and a
// service-tax coupon line.
void InserirLinhasVariadas(Connection& c) {
    // The ids start above those of the month's data or fill gaps in it, so both can stand
    // together. Amounts are worked out by hand: the first line is 100 less 4, of which 60 % is the
    // base, 57.6; at 12 % that gives 6.912, kept as 6.91, and the rest of the 96, 38.4, goes to
    // the other amounts. The change to CFOPs 5405 and 2102 touches a table shared by the whole
    // suite and reaches the month's own lines as well, such as the coupon line under 5405.
    const char* const linhas[] = {
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
        "NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE) values (40, 10, 'F', "
        "'2026-03-03', '2026-03-03', 77, '2')",
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_VLRALIQUOTA, NFEI_BASEICMS, NFEI_VLRTOTAL, "
        "NFEI_VLRDESCONTO, NFEI_ICMS_VBC, NFEI_ICMS_VICMS, NFEI_VLROUTRAS, NFEI_VLRIPI) values "
        "(40, 1, 1, 2102, 0, '20', 12, 60, 100, 4, 57.6, 6.91, 38.4, 2)",
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_VLRTOTAL, NFEI_VLRISENTASNTRIBUTADA) "
        "values (40, 2, 2, 1102, 0, '51', 80, 80)",
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDCFOP, NFEI_IDCSOSN, NFEI_VLRALIQUOTA, NFEI_VLRTOTAL, NFEI_ICMS_VBC) values "
        "(40, 3, 3, 1102, '101', 4, 30, 30)",
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_VLRALIQUOTA, NFEI_VLRTOTAL, "
        "NFEI_VLRDESCONTO, NFEI_VLRIPI, NFEI_ICMS_VBC, NFEI_VLRBASEICMSST, NFEI_VLRICMSST, "
        "NFEI_VLRSEMAPROVCREDITO) values (40, 4, 1, 3102, 1, '10', 7, 70, 0.33, 3.33, 69.67, "
        "80, 5.6, 1.5)",
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
        "NFS_DTEMISSAO) values (41, 2, 'E', 20, '2026-03-20 10:30:00')",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_VLRDESCONTO, NFSI_IDCFOP, "
        "NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, "
        "NFSI_VLRICMS) values (41, 2, 1, 1, 3, 300, 0, 6102, 0, '20', 12, 60, 180, 21.6)",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTA, "
        "NFSI_IDCSTB, NFSI_ST_VLRBASEICMS, NFSI_ST_VLRICMS) values (41, 2, 2, 2, 1, 20, 5405, 0, "
        "'60', 20, 3.6)",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_SN_CSOSN) values "
        "(41, 2, 3, 3, 1, 15, 5102, '400')",
        // A CFOP that does not move stock.
        "update TBCFOP set CFOP_MOVIMENTA_ESTOQUE = 'N' where CFOP_IDCFOP in (5405, 2102)",
        "update TBNFSAIDAITEM set NFSI_CUPOM_COO = 1201 where NFSI_IDNFSAIDA = 41 and "
        "NFSI_IDNFSAIDAITEM = 3",
        // A note for a coupon by its own reference, without lines; a supplier's paper note
        // whose document holds more than the usual punctuation.
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
        "NFS_DTEMISSAO, NFS_REF_COO, NFS_IDTIPODOCUMENTO) values (42, 2, 'E', 21, "
        "'2026-03-21 10:00:00', 1202, '65')",
        "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL, "
        "FOR_CNPJCPF, FOR_ENDUF) values (11, 'F', 'Produtor', 'cpf 123456789/09é', 'mg')",
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
        "NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE) values (43, "
        "11, 'F', '01', '2026-03-04', '2026-03-05', 78, ' 1 ')",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCSTA, NFSI_IDCSTB, "
        "NFSI_BASEICMS, NFSI_VLRBASEICMS) values (41, 2, 4, 2, 1, 40, 0, '51', 100, 20)",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_SN_CSOSN, "
        "NFSI_VLRALIQUOTA) values (41, 2, 5, 3, 1, 12.3456, 7102, '900', 0)",
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTA, "
        "NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, NFSI_VLRICMS) values "
        "(41, 2, 6, 1, 2, 50, 6102, 0, '41', 12, 100, 0, 0)",
        "insert into TBREDUCAOZ (RDZ_IDREDUCAO, RDZ_DTEMISSAO, RDZ_NUMSERIE, RDZ_NUMSEQUENCIA, "
        "RDZ_CONTREDUCAO, RDZ_COOINICIAL, RDZ_COOFINAL) values (13, '2026-03-10 21:00:00', "
        "'BE0000000000000002', 2, 7, 1, 1)",
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO) "
        "values (110, 2, 1, '2026-03-10 12:00:00')",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (110, 1, 1, "
        "5102, '0700', 1, 10, 10)",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (110, 2, 4, "
        "5933, 'ISS', 1, 25, 25)",
        // Amounts that the procedures round: a partial PIS base, a service line at 2.5 %,
        // shared discounts and additions of a fraction of a cent, a cancelled line.
        "insert into TB_CONFIG_PIS (ID, DESCRICAO, CST, PC_BC, PC_ALIQUOTA) values (8, "
        "'PIS parcial', '02', 33.3333, 1.65)",
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
        "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_VLRISS, PROD_CFG_PIS) values (5, "
        "'Montagem', '0000.00.00', 'UN', 0, 100, 'T', 2.5, 8)",
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_DTEMISSAO) "
        "values (111, 2, 2, '2026-03-10 13:00:00')",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, "
        "CFI_VLRDESCONTO_RATEIO) values (111, 1, 5, 5933, 's', 1, 33.33, 33.33, 0.07, 0.005)",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
        "CFI_VLRACRESCIMO_RATEIO) values (111, 2, 5, 5102, '1725', 3, 3.335, 10.005, 0.0049)",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_CANCELADO) values "
        "(111, 3, 1, 5102, '0700', 1, 7.77, 7.77, 'S')",
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFOP, "
        "CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (111, 4, 1, "
        "5102, '1725', 1, 0.01, 0.01)",
    };
    for (const char* sql : linhas) {
        c.ExecSQL(QString::fromUtf8(sql));
    }
}

// For each of the six nested sets, builds the expected rows by calling the per-document procedure
// once per master key, and the obtained rows with one period statement. Both sides are written as
// key, colon, columns, so the comparison also shows a row given to the wrong document or out of
// order.
TEST_F(BancoIntegracao, OsConjuntosDoPeriodoDaoAsLinhasDeCadaDocumento) {
    // The program reads a period's lines in one statement per nested set; they must be the
    // rows that the per-document procedures give for each master row, in the master's order.
    Connection c(banco_->Params());
    // The transaction has to start before the extra rows go in. They stay uncommitted, so they are
    // visible to the statements on this connection, and the rollback at the end removes them.
    c.StartTransaction();
    InserirLinhasVariadas(c);
    // mestre gives the keys, porDocumento takes one key through its parameters, and periodo
    // returns the same rows for the whole month with the key in columns of its own.
    const struct {
        const char* mestre;
        const char* porDocumento;
        const char* periodo;
    } conjuntos[] = {
        {"select RDZ_IDREDUCAO from SP_MRLEXP_REDUCAOZ('2026-03-01', '2026-03-31')",
         "select * from SP_MRLEXP_REDUCAOZ_DETALHE(:ID)",
         "select * from SP_MRLEXP_PER_RZ_DETALHE('2026-03-01', '2026-03-31')"},
        {"select RDZ_IDREDUCAO from SP_MRLEXP_REDUCAOZ('2026-03-01', '2026-03-31')",
         "select * from SP_MRLEXP_REDUCAOZ_ITEM(:ID)",
         "select * from SP_MRLEXP_PER_RZ_ITEM('2026-03-01', '2026-03-31')"},
        {"select NFE_IDNFENTRADA, NFE_SERIE from SP_MRLEXP_NFENTRADA('2026-03-01', "
         "'2026-03-31')",
         "select * from SP_MRLEXP_NF_DETALHE(:ID, :SERIE, 'E')",
         "select * from SP_MRLEXP_PER_NF_DETALHE('E', '2026-03-01', '2026-03-31')"},
        {"select NFE_IDNFENTRADA, NFE_SERIE from SP_MRLEXP_NFENTRADA('2026-03-01', "
         "'2026-03-31')",
         "select * from SP_MRLEXP_NF_ITEM(:ID, :SERIE, 'E')",
         "select * from SP_MRLEXP_PER_NF_ITEM('E', '2026-03-01', '2026-03-31')"},
        {"select NFS_IDNFSAIDA, NFS_SERIE from SP_MRLEXP_NFSAIDA('2026-03-01', '2026-03-31')",
         "select * from SP_MRLEXP_NF_DETALHE(:ID, :SERIE, 'S')",
         "select * from SP_MRLEXP_PER_NF_DETALHE('S', '2026-03-01', '2026-03-31')"},
        {"select NFS_IDNFSAIDA, NFS_SERIE from SP_MRLEXP_NFSAIDA('2026-03-01', '2026-03-31')",
         "select * from SP_MRLEXP_NF_ITEM(:ID, :SERIE, 'S')",
         "select * from SP_MRLEXP_PER_NF_ITEM('S', '2026-03-01', '2026-03-31')"},
    };
    for (const auto& conjunto : conjuntos) {
        SCOPED_TRACE(conjunto.periodo);
        // Each master row's rows, its key in front.
        QStringList esperado;
        platform::db::Query mestre(c);
        mestre.Open(QString::fromLatin1(conjunto.mestre));
        // The keys are collected and the master closed before any detail statement opens, so a
        // single cursor is in use at a time.
        QList<QStringList> chaves;
        for (; !mestre.Eof(); mestre.Next()) {
            QStringList chave{mestre.Fields(0).AsString()};
            // Reductions have an id alone, while notes are known by id and series, so the number
            // of columns in the master decides the form of the key.
            if (mestre.FieldCount() > 1) {
                chave << mestre.Fields(1).AsString();
            }
            chaves << chave;
        }
        mestre.Close();
        for (const QStringList& chave : chaves) {
            platform::db::Query d(c);
            d.SetSQL(QString::fromLatin1(conjunto.porDocumento));
            d.ParamByName(QStringLiteral("ID")).SetAsInteger(chave.first().toInt());
            // The reduction procedures take no series, and their statements have no SERIE
            // parameter to set.
            if (chave.size() > 1) {
                d.ParamByName(QStringLiteral("SERIE")).SetAsString(chave.at(1));
            }
            d.Open();
            for (const QString& l : Linhas(d)) {
                // For outgoing note 15 of series 1 the row starts with 15/1 and a colon; for
                // reduction 12, with 12 and a colon.
                esperado << chave.join(QLatin1Char('/')) + QLatin1Char(':') + l;
            }
        }
        platform::db::Query p(c);
        p.Open(QString::fromLatin1(conjunto.periodo));
        QStringList obtido;
        for (; !p.Eof(); p.Next()) {
            QStringList campos;
            // The id is fetched by name before the columns are walked, so the series can be added
            // after it wherever the two key columns stand in the set. Both are left out of the
            // compared columns, because the per-document procedures don't return them. A set
            // without CHAVE_SERIE keeps the id alone, which is the form of the reductions' keys.
            QString chave = p.FieldByName(QStringLiteral("CHAVE_ID")).AsString();
            for (int i = 0; i < p.FieldCount(); ++i) {
                const QString nome = p.Fields(i).Name();
                if (nome == QLatin1String("CHAVE_SERIE")) {
                    chave += QLatin1Char('/') + p.Fields(i).AsString();
                } else if (nome != QLatin1String("CHAVE_ID")) {
                    campos << nome + QLatin1Char('=') + p.Fields(i).AsString();
                }
            }
            obtido << chave + QLatin1Char(':') + campos.join(QLatin1Char('|'));
        }
        p.Close();
        // Two empty lists would be equal, so a minimum of three rows makes sure that something was
        // compared.
        EXPECT_GT(esperado.size(), 2);
        EXPECT_EQ(obtido, esperado);
    }
    // Takes back the extra documents and the changed CFOP flags, which the other tests would
    // otherwise meet.
    c.Rollback();
}

// A value as the file reads it: numbers to four decimals, texts as they are.
QString Normalizado(const QVariant& v) {
    // A null gets a word of its own, so that it does not pass for a zero or an empty text.
    if (v.isNull()) {
        return QStringLiteral("null");
    }
    // Texts skip the numeric path, so a code such as 0700 keeps its leading zero and blanks at its
    // ends still count.
    if (v.metaType().id() == QMetaType::QString) {
        return v.toString();
    }
    // Values of different numeric types or scales come out alike, so an integer 18 from one side
    // matches a decimal 18.00 from the other.
    return ValorQuatroDecimais(v).ToString(4, QLatin1Char('.'));
}

// A statement's rows held by position; with the CFOPs' stock flags, the lines' stock flag
// after them, as the program adds it.
std::vector<TLinhaValores> LinhasGuardadas(platform::db::Query& q,
                                           const QHash<int, QString>* movimenta = nullptr) {
    // One index of column names serves all the rows through the shared pointer. Names are stored
    // in upper case, so lookups have to use upper case too.
    auto colunas = std::make_shared<TLinhaValores::TColunas>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        colunas->Indices.insert(q.Fields(i).Name().toUpper(), i);
    }
    if (movimenta) {
        // The stock flag is given the position just past the statement's last column: with ten
        // columns, 0 to 9, it is 10. That holds only as long as exactly one value is appended to
        // each row below.
        colunas->Indices.insert(QStringLiteral("MOVIMENTACAO_FISICA"), q.FieldCount());
    }
    std::vector<TLinhaValores> linhas;
    for (; !q.Eof(); q.Next()) {
        std::vector<QVariant> valores;
        for (int i = 0; i < q.FieldCount(); ++i) {
            valores.push_back(q.Fields(i).Value());
        }
        // The row goes into the vector first, because its CFOP is then looked up by name through
        // its own columns. The reference is used at once, as the next emplace_back may move the
        // rows.
        TLinhaValores& l = linhas.emplace_back(colunas, std::move(valores));
        if (movimenta) {
            l.Acrescentar(MovimentacaoFisica(*movimenta, l.Valor(QStringLiteral("CFOP"))));
        }
    }
    // The rows hold copies of the values, so the statement can be closed here and opened again by
    // the caller.
    q.Close();
    return linhas;
}

// A row of a procedure, every column but the ones left out, as the file reads it.
QString LinhaNormalizada(const platform::db::Query& q, const QStringList& fora = {}) {
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i) {
        if (!fora.contains(q.Fields(i).Name())) {
            campos << q.Fields(i).Name() + QLatin1Char('=') + Normalizado(q.Fields(i).Value());
        }
    }
    return campos.join(QLatin1Char('|'));
}

// The same columns taken from a row of the program.
QString LinhaNormalizada(const platform::db::Query& modelo, const ILinhaDados& linha,
                         const QStringList& fora = {}) {
    QStringList campos;
    // The columns and their order come from modelo, so a column that only the program's row has is
    // not compared. Just the names of modelo are read, never its values, so it may already stand
    // at its end, as it does in the reductions test.
    for (int i = 0; i < modelo.FieldCount(); ++i) {
        const QString nome = modelo.Fields(i).Name();
        if (!fora.contains(nome)) {
            campos << nome + QLatin1Char('=') + Normalizado(linha.Valor(nome));
        }
    }
    return campos.join(QLatin1Char('|'));
}

// Works in two parts for entries and then for exits. First it walks the program's lines side by
// side with the item and detail procedures; then it rebuilds the notes' own rows from those lines
// and compares them with the master procedures.
TEST_F(BancoIntegracao, ALeituraDasLinhasDasNotasDaAsLinhasDosProcedimentos) {
    // The program reads a note's lines once, for its items and its grouped detail; per line,
    // the items must be SP_MRLEXP_PER_NF_ITEM's rows and the detail figures
    // SP_MRLEXP_PER_NF_DETALHE's, in the same order.
    Connection c(banco_->Params());
    c.StartTransaction();
    InserirLinhasVariadas(c);
    // Read on this same connection and after the extra rows, since the changed stock flags are not
    // committed and another connection would still see the old ones.
    const QHash<int, QString> movimenta = LerMovimentacaoCfop(c);
    QSet<QString> movimentos;
    for (const bool saida : {false, true}) {
        SCOPED_TRACE(saida ? "exits" : "entries");
        const QString tipo = saida ? QStringLiteral("S") : QStringLiteral("E");
        platform::db::Query linhas(c);
        linhas.SetSQL(SqlLinhasNota(saida));
        linhas.ParamByName(QStringLiteral("DataInicial")).SetAsDate(QDate(2026, 3, 1));
        linhas.ParamByName(QStringLiteral("DataFinal")).SetAsDate(QDate(2026, 3, 31));
        linhas.Open();
        platform::db::Query itens(c);
        itens.Open(QStringLiteral("select * from SP_MRLEXP_PER_NF_ITEM('%1', '2026-03-01', "
                                  "'2026-03-31')")
                       .arg(tipo));
        platform::db::Query detalhe(c);
        detalhe.Open(QStringLiteral("select * from SP_MRLEXP_PER_NF_DETALHE('%1', "
                                    "'2026-03-01', '2026-03-31')")
                         .arg(tipo));
        // Made once for the whole walk: it reads whatever row the statement stands on, so it
        // follows each Next without being built again.
        const TLinhaConsulta linha(linhas);
        int n = 0;
        QSet<QString> tipos;
        // The three sets move together, so the rows are matched by position alone. A procedure
        // that gives too few rows stops the test at the assertions below, one that gives too many
        // is caught after the loop, and a difference in order shows as unequal values.
        for (; !linhas.Eof(); linhas.Next(), itens.Next(), detalhe.Next(), ++n) {
            ASSERT_FALSE(itens.Eof());
            ASSERT_FALSE(detalhe.Eof());
            for (int i = 0; i < itens.FieldCount(); ++i) {
                const QString nome = itens.Fields(i).Name();
                SCOPED_TRACE(nome.toStdString());
                const QVariant esperado = itens.Fields(i).Value();
                if (nome.startsWith(QLatin1String("ISSQN_"))) {
                    // Never on a note: the set's constant.
                    EXPECT_EQ(ValorQuatroDecimais(esperado), platform::base::Currency());
                    // The program's statement leaves the column out altogether, so the zero has to
                    // be supplied by the code that writes the items.
                    EXPECT_EQ(linhas.FindField(nome), nullptr);
                    continue;
                }
                if (nome == QLatin1String("MOVIMENTACAO_FISICA")) {
                    // From the CFOPs held in memory.
                    EXPECT_EQ(MovimentacaoFisica(movimenta, linha.Valor(QStringLiteral("CFOP"))),
                              Normalizado(esperado))
                        << n;
                    movimentos.insert(Normalizado(esperado));
                    continue;
                }
                EXPECT_EQ(Normalizado(linha.Valor(nome)), Normalizado(esperado)) << n;
            }
            // One line's figures are derived in memory from the same row that gave the item,
            // without asking the database again.
            const TDetalheLinhaNota d = DetalheLinhaNota(linha, saida);
            tipos.insert(d.TipoTributacao);
            // Reads a column of the detail row that the walk stands on and puts it in the common
            // text form.
            const auto campo = [&](const char* nome) {
                return Normalizado(detalhe.FieldByName(QString::fromLatin1(nome)).Value());
            };
            // Writes a Currency with the same four decimals and point as Normalizado, so the two
            // sides can be compared as text.
            const auto valor = [](const platform::base::Currency& v) {
                return v.ToString(4, QLatin1Char('.'));
            };
            EXPECT_EQ(d.Cfop.isNull() ? QStringLiteral("null") : Normalizado(d.Cfop),
                      campo("NF_IDCFOP"))
                << n;
            EXPECT_EQ(d.TipoTributacao, campo("NF_TIPOTRIBUTACAO")) << n;
            EXPECT_EQ(valor(d.AliquotaIcme), campo("NF_ALIQUOTAICME")) << n;
            EXPECT_EQ(valor(d.AliquotaIcms), campo("NF_ALIQUOTAICMS")) << n;
            EXPECT_EQ(valor(d.Total), campo("NF_VLRTOTAL")) << n;
            EXPECT_EQ(valor(d.BaseReduzida), campo("NF_VLRBASEREDUZIDA")) << n;
            EXPECT_EQ(valor(d.BaseIcms), campo("NF_VLRBASEICMS")) << n;
            EXPECT_EQ(valor(d.Icms), campo("NF_VLRICMS")) << n;
            EXPECT_EQ(valor(d.BaseIcmsSt), campo("NF_VLRBASEICMSST")) << n;
            EXPECT_EQ(valor(d.IcmsSt), campo("NF_VLRICMSST")) << n;
            EXPECT_EQ(valor(d.Isentas), campo("NF_VLRISENTAS")) << n;
            EXPECT_EQ(valor(d.Outras), campo("NF_VLROUTRAS")) << n;
            EXPECT_EQ(valor(d.Diferimento), campo("NF_VLRDIFERIMENTO")) << n;
            EXPECT_EQ(valor(d.Desconto), campo("NF_VLRDESCONTO")) << n;
            EXPECT_EQ(valor(d.SemAproveitamentoCredito), campo("NF_VLRSEMAPROVCREDITO")) << n;
        }
        // The line set has ended at this point, so both procedures must have ended with it.
        EXPECT_TRUE(itens.Eof());
        EXPECT_TRUE(detalhe.Eof());
        EXPECT_GE(n, 4);
        // Lines of several taxation kinds were compared.
        EXPECT_GE(tipos.size(), 3);
        // The notes: the program's statement and the columns it adds from the note and its
        // lines give SP_MRLEXP_NFENTRADA's or SP_MRLEXP_NFSAIDA's rows.
        linhas.Close();
        // The first walk left the statement at its end. Opening it again runs it with the dates
        // already set and brings back the same lines for the second part.
        linhas.Open();
        const std::vector<TLinhaValores> todas = LinhasGuardadas(linhas);
        platform::db::Query notas(c);
        notas.SetSQL(SqlMestreNota(saida));
        notas.ParamByName(QStringLiteral("DataInicial")).SetAsDate(QDate(2026, 3, 1));
        notas.ParamByName(QStringLiteral("DataFinal")).SetAsDate(QDate(2026, 3, 31));
        notas.Open();
        platform::db::Query procedimento(c);
        procedimento.Open(QStringLiteral("select * from %1('2026-03-01', '2026-03-31')")
                              .arg(saida ? QStringLiteral("SP_MRLEXP_NFSAIDA")
                                         : QStringLiteral("SP_MRLEXP_NFENTRADA")));
        // The two note tables name their columns alike but for this prefix, which lets one loop
        // serve entries and exits.
        const QString p = saida ? QStringLiteral("NFS_") : QStringLiteral("NFE_");
        const TLinhaConsulta nota(notas);
        QStringList obtidas, esperadas;
        for (; !notas.Eof(); notas.Next()) {
            std::vector<TLinhaValores> daNota;
            for (const TLinhaValores& l : todas) {
                // Both id and series have to agree, since together they are the note's key. The id
                // column's name is put together from the prefix and the table, NFS_IDNFSAIDA or
                // NFE_IDNFENTRADA.
                if (l.Valor(QStringLiteral("CHAVE_ID")) ==
                        nota.Valor(p + QStringLiteral("ID") + (saida ? "NFSAIDA" : "NFENTRADA")) &&
                    l.Valor(QStringLiteral("CHAVE_SERIE")) == nota.Valor(p + "SERIE")) {
                    daNota.push_back(l);
                }
            }
            TLinhaMemoria colunas;
            // The derived columns go in first. Notes 42 and 43 have no lines, so the derivation is
            // also run on an empty list.
            ComplementoNota(saida, nota, daNota, colunas);
            for (int i = 0; i < notas.FieldCount(); ++i) {
                // The note's own columns fill only the names that are still free, so where both
                // sides have a column the derived value stands. Without this test the raw value
                // would take its place.
                if (!colunas.Colunas.contains(notas.Fields(i).Name())) {
                    colunas.Definir(notas.Fields(i).Name(), notas.Fields(i).Value());
                }
            }
            // The procedure still stands on its first row here and lends only its column names;
            // its rows are read in the loop that follows.
            obtidas << LinhaNormalizada(procedimento, colunas);
        }
        for (; !procedimento.Eof(); procedimento.Next()) {
            esperadas << LinhaNormalizada(procedimento);
        }
        // The entries are notes 1, 40 and 43, which is just enough; the exits are 15, 16, 41 and
        // 42.
        EXPECT_GE(esperadas.size(), 3);
        EXPECT_EQ(obtidas, esperadas);
    }
    // Lines that move stock and lines that do not were compared.
    EXPECT_EQ(movimentos, (QSet<QString>{QStringLiteral("S"), QStringLiteral("N")}));
    c.Rollback();
}

// Reads the reductions and their coupon lines once, then checks three results per reduction: the
// totals row at once against the procedure, and the rates and items gathered into lists that are
// compared at the end.
TEST_F(BancoIntegracao, AsReducoesLidasUmaVezDaoOQueOsProcedimentosDao) {
    // The program reads a reduction's coupon lines once and derives its totals, its rates and
    // its items; they must be what SP_MRLEXP_REDUCAOZ, SP_MRLEXP_PER_RZ_DETALHE and
    // SP_MRLEXP_PER_RZ_ITEM give, rounding included, in the same order.
    Connection c(banco_->Params());
    c.StartTransaction();
    InserirLinhasVariadas(c);
    // Opens any of the statements used here for March. The parameter called DataInicial, in any
    // letter case, gets the first day and any other gets the last, so a statement with a third
    // parameter would silently receive the end date. The statement is returned through a pointer
    // and stays open in the caller.
    const auto aberta = [&c](const QString& sql) {
        auto q = std::make_unique<platform::db::Query>(c);
        q->SetSQL(sql);
        for (const QString& nome : q->ParamNames()) {
            q->ParamByName(nome).SetAsDate(
                nome.compare(QLatin1String("DataInicial"), Qt::CaseInsensitive) == 0
                    ? QDate(2026, 3, 1)
                    : QDate(2026, 3, 31));
        }
        q->Open();
        return q;
    };
    auto mestre = aberta(SqlMestreReducao());
    // The names are taken while the statement is open, because LinhasGuardadas closes it.
    QStringList colunasMestre;
    for (int i = 0; i < mestre->FieldCount(); ++i) {
        colunasMestre << mestre->Fields(i).Name();
    }
    const std::vector<TLinhaValores> mestres = LinhasGuardadas(*mestre);
    auto linhas = aberta(SqlLinhasReducao());
    const QHash<int, QString> movimenta = LerMovimentacaoCfop(c);
    const std::vector<TLinhaValores> todas = LinhasGuardadas(*linhas, &movimenta);
    auto totais =
        aberta(QStringLiteral("select * from SP_MRLEXP_REDUCAOZ(:DataInicial, :DataFinal)"));
    auto aliquotas =
        aberta(QStringLiteral("select * from SP_MRLEXP_PER_RZ_DETALHE(:DataInicial, :DataFinal)"));
    auto itens =
        aberta(QStringLiteral("select * from SP_MRLEXP_PER_RZ_ITEM(:DataInicial, :DataFinal)"));
    QStringList esperadoAliquotas, obtidoAliquotas, esperadoItens, obtidoItens;
    // The expected rates are read to the end before the program's side is worked out; afterwards
    // the open statement serves just for its column names.
    for (; !aliquotas->Eof(); aliquotas->Next()) {
        esperadoAliquotas << LinhaNormalizada(*aliquotas);
    }
    int quantosItens = 0;
    for (; !itens->Eof(); itens->Next(), ++quantosItens) {
        esperadoItens << LinhaNormalizada(*itens);
    }
    // Reductions 12 and 13 fall on the same day at different printers, so this also needs the
    // lines to be told apart by reduction and not by date.
    ASSERT_GE(mestres.size(), 2u);
    for (const TLinhaValores& m : mestres) {
        const QVariant id = m.Valor(QStringLiteral("RDZ_IDREDUCAO"));
        SCOPED_TRACE(id.toString().toStdString());
        std::vector<TLinhaValores> daReducao;
        for (const TLinhaValores& l : todas) {
            // A reduction's lines are picked by its id and keep the order in which the statement
            // gave them, which the order of the items depends on.
            if (l.Valor(QStringLiteral("CHAVE_ID")) == id) {
                daReducao.push_back(l);
            }
        }
        ASSERT_FALSE(totais->Eof());
        TLinhaMemoria colunas;
        // The totals are summed from the lines alone; the reduction's own columns are then added
        // from the master row, so that together they make up the procedure's row.
        TotaisReducao(daReducao, colunas);
        for (const QString& nome : colunasMestre) {
            colunas.Definir(nome, m.Valor(nome));
        }
        EXPECT_EQ(LinhaNormalizada(*totais, colunas), LinhaNormalizada(*totais));
        // The procedure moves on with the loop, one row per reduction, so both sides have to give
        // the reductions in the same order.
        totais->Next();
        // Hands over one row per rate through the callback. These rows don't carry the reduction's
        // id, so a new row is made with CHAVE_ID in front and the three rate columns copied in, to
        // match what the period procedure returns.
        AliquotasReducao(daReducao, [&](const ILinhaDados& a) {
            TLinhaMemoria comChave{{QStringLiteral("CHAVE_ID"), id}};
            for (const char* nome : {"RDI_ALIQUOTA", "RDI_BASECALCULO", "RDI_IMPOSTO"}) {
                comChave.Definir(QString::fromLatin1(nome), a.Valor(QString::fromLatin1(nome)));
            }
            obtidoAliquotas << LinhaNormalizada(*aliquotas, comChave);
        });
        TLinhaMemoria item;
        for (const TLinhaValores& l : daReducao) {
            // A line for which ItemReducao returns false gives no item and is passed over. The
            // same item object serves all the lines of the reduction, so it is read out as text
            // before the next line fills it again.
            if (ItemReducao(l, item)) {
                item.Definir(QStringLiteral("CHAVE_ID"), id);
                obtidoItens << LinhaNormalizada(*itens, item);
            }
        }
    }
    // The procedure must have no reduction left that the program did not read.
    EXPECT_TRUE(totais->Eof());
    EXPECT_EQ(obtidoAliquotas, esperadoAliquotas);
    EXPECT_EQ(obtidoItens, esperadoItens);
    // Guards against a pass on few or no items, since equal but empty lists would satisfy the
    // check above.
    EXPECT_GE(quantosItens, 6);
    c.Rollback();
}

// Uses TEST and not the fixture, because it needs no database, only a path where none exists.
TEST(ConexaoIntegracao, BancoInacessivelDaAMensagemDoPrograma) {
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-fiscalexport.fdb"));
    p.user = QStringLiteral("SYSDBA");
    try {
        // The constructor itself connects, so the exception comes from here and no TBD exists
        // afterwards.
        TBD bd(p);
        FAIL() << "a missing database should not open";
    } catch (const EConexaoIntegracao& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(kMensagemFalhaConexaoIntegracao));
        // The text must be longer than the fixed message, which shows that something about the
        // cause follows it.
        EXPECT_GT(e.Mensagem().size(), kMensagemFalhaConexaoIntegracao.size());
    }
}

}  // namespace
}  // namespace tools::fiscalexport
