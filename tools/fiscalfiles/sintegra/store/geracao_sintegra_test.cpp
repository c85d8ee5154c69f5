/*
 * Exercises the generation against a real test database, plus the window's checks and the
 * connection error without one. The fixture loads a small shop's data once for the whole suite,
 * and its tests run the generator over March 2026 and inspect the model it leaves behind. What a
 * run commits stays in that shared database for the next test, which works because the purchase
 * correction can be repeated with the same result. The output folder, in contrast, is new for each
 * test.
 */
#include "tools/fiscalfiles/sintegra/store/geracao_sintegra.h"

#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tools::sintegra {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

// Dereferences the parse result without a check, so it is meant for literals that are valid
// amounts.
Currency Moeda(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// March 2026 of a small shop: two purchase entries (one of a CT-e), an emitted and a
// cancelled outgoing note, NFC-e of two days, an inutilised range and stock movements.
class GeracaoSintegra : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The totals expected further down are worked
    // out from these rows, so a change to one row usually moves several expectations.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        Connection c(banco_->Params());
        const char* const comandos[] = {
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, EMP_FONE, "
            "EMP_RESPONSAVEL) values (1, 'Mercado Bom Preço Ltda', '11.222.333/0001-81', "
            "'110.042.490.114', 'Praça da Sé', 'S/N', 'Sé', 'São Paulo', '01001000', 'SP', "
            "'1133334444', 'Maria')",
            "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
            "SIT_TRIBUTA) values ('T', 'Tributado', 'S')",
            "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
            "SIT_TRIBUTA) values ('I', 'Isento', 'N')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_VLRCOMPRA) values (1, 'Arroz "
            "5kg', "
            "'1006.30.21', 'PC', 7, 100, 'T', 20)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_IDUNIDADE, "
            "PROD_ICMS, PROD_BASEICMS, PROD_IDSITTRIBUTARIA, PROD_VLRCOMPRA) values (2, 'Leite "
            "1l', "
            "'0401.10.10', 'UN', 0, 100, 'I', 4)",
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF, "
            "FOR_INSCESTRG, FOR_ENDUF) values (10, 'Atacado Sul', '45.997.418/0001-53', "
            "'110.042.490.114', 'SP')",
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (20, 'Cliente RJ', '33.000.167/0001-01', 'RJ')",
            // A supplier's note with two lines of one CFOP and rate, freight and expenses.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_TPEMITENTE, NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, "
            "NFE_SERIE, NFE_MODFRETE, NFE_VLRFRETE, NFE_VLRDESPESA, NFE_VLRIPI) values "
            "(1, 10, 'F', 'T', '55', '2026-03-02', '2026-03-03', 1234567, '1', 'F', 10, 5, 0)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, "
            "NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values (1, 1, 1, 1102, 0, '00', 10, "
            "7, 200, 200, 14)",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, "
            "NFEI_VLRTOTAL, NFEI_ICMS_VBC, NFEI_ICMS_VICMS) values (1, 2, 2, 1102, 0, '00', 0, "
            "7, 100, 100, 7)",
            // A purchase of goods under substitution: the correction clears its ICMS.
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, "
            "NFEI_BASEICMS, NFEI_VLRTOTAL) values (1, 3, 2, 1403, 0, '10', 1, 18, 100, 10)",
            // A CT-e: a note without lines in the file.
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDFORNECEDOR, NFE_SITUACAO, "
            "NFE_IDTIPODOCUMENTO, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE) values "
            "(2, 10, 'F', '57', '2026-03-04', '2026-03-05', 77, '0')",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDCFOP, "
            "NFEI_VLRTOTAL) values (2, 1, 1353, 50)",
            // The company's notes: emitted on the last day, and cancelled.
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_SITUACAO, "
            "NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO, NFS_TPFRETE, NFS_VLRFRETE) values "
            "(501, 1, 20, 'E', '2026-03-31 22:00:00', '55', '1', 0)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_QUANTIDADE, "
            "NFSI_VLRTOTAL, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS, NFSI_FRETE, "
            "NFSI_SEGURO, NFSI_DESPESAS) values (501, 1, 1, 1, 6102, 0, '00', 2, 60, 12, 60, 7.2, "
            "1, 0, 2)",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_SITUACAO, "
            "NFS_DTEMISSAO, NFS_IDTIPODOCUMENTO) values (502, 1, 20, 'C', '2026-03-10 10:00:00', "
            "'55')",
            // NFC-e: two on the 5th, one cancelled, one on the 6th.
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO) values (1, '2026-03-05 09:00:00', 'N', 65, 100)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO) values (2, '2026-03-05 18:00:00', 'N', 65, 103)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO) values (3, '2026-03-05 19:00:00', 'S', 65, 104)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO, DFE_MODELO, "
            "DFE_NUMERO) values (4, '2026-03-06 10:00:00', 'N', 65, 105)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL) values (1, 1, 1, 1, 25)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL) values (2, 1, 1, 2, 50)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL) values (2, 2, 2, 3, 12)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL) values (3, 1, 1, 9, 999)",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL) values (4, 1, 1, 1, 25)",
            // Inutilised: 1001 to 1003 on the last day, at night, and an NFC-e range.
            "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
            "NUMERO_FINAL, DT_CADASTRO) values (55, 2026, 1, 1001, 1003, '2026-03-31 20:00:00')",
            "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, "
            "NUMERO_FINAL, DT_CADASTRO) values (65, 2026, 1, 5, 6, '2026-03-15 10:00:00')",
            "insert into TBESTOQUE (EST_IDESTOQUE, EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, "
            "EST_TIPO) values (1, 1, '2025-12-10', 30, 'E')",
            "insert into TBESTOQUE (EST_IDESTOQUE, EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, "
            "EST_TIPO) values (2, 1, '2025-12-20', 5, 'S')",
            "insert into TBESTOQUE (EST_IDESTOQUE, EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, "
            "EST_TIPO) values (3, 1, '2026-01-10', 5, 'S')",
        };
        for (const char* sql : comandos) {
            // The literals hold accented text such as "São Paulo", so they are converted as UTF-8;
            // Latin-1 would garble them.
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }

    // The full set of choices, from which a test switches off what it does not want.
    OpcoesSintegra Opcoes() const {
        OpcoesSintegra o;
        o.mesInicial = 3;
        o.mesFinal = 3;
        o.ano = 2026;
        o.retificacao = false;
        o.arquivo = pasta_.filePath(QStringLiteral("SINTEGRA.TXT"));
        o.notasFiscais = true;
        o.nfce = true;
        o.inventario = true;
        // Before the period on purpose: the entry of 30 and the exit of 5 in December count and
        // leave 25, while the January exit of 5 falls after the date.
        o.dataInventario = QDate(2025, 12, 31);
        return o;
    }

    static testsupport::BancoTeste* banco_;
    // A member of the fixture object, which GoogleTest builds anew for each test, so files of one
    // test are not seen by another.
    QTemporaryDir pasta_;
};

testsupport::BancoTeste* GeracaoSintegra::banco_ = nullptr;

TEST_F(GeracaoSintegra, PreencheOModeloDoBancoEGravaOArquivo) {
    TBD bd(banco_->Params());
    TGeracaoSintegra g(bd);
    // A fixed date keeps the run independent of the day on which the test is executed.
    g.DefinirRelogio([] { return QDate(2026, 4, 10); });
    QStringList gerais;
    g.SetProgressoGeral([&](const QString& m, int, int) { gerais << m; });
    bool antes = false;
    g.SetAntesDoArquivo([&] { antes = true; });
    // An ASSERT, since everything below reads the model that this run fills.
    ASSERT_TRUE(g.Gerar(Opcoes()));
    EXPECT_TRUE(antes);
    EXPECT_TRUE(QFile::exists(Opcoes().arquivo));
    // The message shows the whole number 1234567 padded to nine digits, although the model keeps
    // just six of them.
    EXPECT_TRUE(gerais.contains(
        QStringLiteral("Notas Fiscais - Lanç.: 000001   Núm.:001234567   Data: 03/03/2026")));
    const ISintegra& s = g.Modelo();
    // The table holds the number with its punctuation; the model gives back the digits.
    EXPECT_EQ(s->Empresa()->CNPJ(), QStringLiteral("11222333000181"));
    EXPECT_EQ(s->Empresa()->Numero(), 0);  // "S/N"
    EXPECT_EQ(s->Finalidade(), finNormal);

    // Entry, CT-e, the cancelled note, the emitted note, then 1001 to 1003; the NFC-e range
    // gives nothing.
    const auto& nf = s->NF();
    // Two entries, two outgoing notes and three inutilised numbers. The positions used below
    // follow the date order of the notes, 3, 5, 10 and 31 March, with the inutilised numbers
    // appended by the later reader.
    ASSERT_EQ(nf->Count(), 7);
    const INF entrada = nf->GetItem(0);
    EXPECT_EQ(entrada->Numero(), 234567);  // the last six digits
    EXPECT_EQ(entrada->TipoEmitente(), tpeTerceiros);
    EXPECT_EQ(entrada->ModFrete(), mdfFOB);
    EXPECT_EQ(entrada->Serie(), QStringLiteral("1"));
    // The two lines of CFOP 1102 at 7 % merge into one total of 200 + 100. The 1403 line was
    // stored at 18 % and shows up at 0 because the correction ran before the reading.
    ASSERT_EQ(entrada->NFICMS()->Count(), 2);  // 1102 at 7 % and 1403 at 0 %
    // The freight, expenses and IPI go into the note's value once: 300 + 10 + 5 + 0.
    EXPECT_EQ(entrada->NFICMS()->GetItem(0)->ValorTotal(), Moeda("315"));
    // The second row keeps its own 10, which shows that the header amounts went to the first row
    // alone.
    EXPECT_EQ(entrada->NFICMS()->GetItem(1)->ValorTotal(), Moeda("10"));
    EXPECT_EQ(entrada->ValorTotalNF(), Moeda("325"));
    ASSERT_EQ(entrada->NFItem()->Count(), 3);
    EXPECT_DOUBLE_EQ(entrada->NFItem()->GetItem(1)->Quantidade(), 1.0);      // 0 enters as 1
    // The origin digit 0 followed by the corrected code 60; the row was inserted with 10.
    EXPECT_EQ(entrada->NFItem()->GetItem(2)->CST(), QStringLiteral("060"));  // corrected

    const INF cte = nf->GetItem(1);
    EXPECT_EQ(cte->Modelo(), 57);
    // The CT-e does have an item row in the database, so the zero comes from its model being left
    // out of the item reading.
    EXPECT_EQ(cte->NFItem()->Count(), 0);
    EXPECT_EQ(cte->Serie(), QString());  // series "0"

    EXPECT_EQ(nf->GetItem(2)->Situacao(), nfCancelado);
    const INF saida = nf->GetItem(3);
    EXPECT_EQ(saida->Numero(), 501);
    EXPECT_EQ(saida->TipoEmitente(), tpeProprio);
    EXPECT_EQ(saida->ModFrete(), mdfCIF);
    // 1 of freight, 0 of insurance and 2 of expenses on the single line replace the header's
    // value.
    EXPECT_EQ(saida->DespAcessoria(), Moeda("3"));  // the line's freight and expenses
    for (int k = 4; k < 7; ++k) {
        EXPECT_EQ(nf->GetItem(k)->Situacao(), nfInutilizado);
        // The position maps to the number: k = 4 gives 1001 and k = 6 gives 1003.
        EXPECT_EQ(nf->GetItem(k)->Numero(), 1001 + k - 4);
        // Registered at 20:00 on the last day, so this also guards the upper limit of the query,
        // which must not stop at midnight.
        EXPECT_EQ(nf->GetItem(k)->Data(), QDate(2026, 3, 31));
    }

    // NFC-e per day and rate: the 5th at 7 % (25 + 50), the 5th exempt (12), the 6th.
    const auto& nfc = s->NFC();
    ASSERT_EQ(nfc->Count(), 3);
    EXPECT_EQ(nfc->GetItem(0)->DataEmissao(), QDate(2026, 3, 5));
    // Within the 5th the exempt range, at rate 0, comes before the one at 7 %.
    EXPECT_EQ(nfc->GetItem(0)->Aliquota(), Currency());
    EXPECT_EQ(nfc->GetItem(0)->ValorTotal(), Moeda("12"));
    EXPECT_EQ(nfc->GetItem(0)->IsentasNTrib(), Moeda("12"));
    EXPECT_EQ(nfc->GetItem(1)->ValorTotal(), Moeda("75"));
    EXPECT_EQ(nfc->GetItem(1)->BaseICMS(), Moeda("75"));
    // The range runs from the day's lowest to its highest valid number at this rate, 100 to 103.
    // Number 104 was cancelled and neither extends the range nor adds its 999 to the total.
    EXPECT_EQ(nfc->GetItem(1)->NumInicial(), 100);
    EXPECT_EQ(nfc->GetItem(1)->NumFinal(), 103);
    EXPECT_EQ(nfc->GetItem(1)->Serie(), QStringLiteral("D"));
    // One summary per product for the single month of the run.
    ASSERT_EQ(s->NFCResumoMes()->Count(), 2);
    // The cancelled receipt's quantity of 9 is left out of this sum.
    EXPECT_DOUBLE_EQ(s->NFCResumoMes()->GetItem(0)->Quantidade(), 4.0);  // 1 + 2 + 1

    // The stock at 31/12/2025: 25 of product 1 at 20; none of product 2.
    ASSERT_EQ(s->Inventario()->Count(), 1);
    EXPECT_DOUBLE_EQ(s->Inventario()->GetItem(0)->Quantidade(), 25.0);
    EXPECT_EQ(s->Inventario()->GetItem(0)->ValorTotal(), Moeda("500"));
    EXPECT_EQ(s->Inventario()->GetItem(0)->UF(), QStringLiteral("SP"));

    // Every product once.
    ASSERT_EQ(s->Produto()->Count(), 2);
    EXPECT_EQ(s->Produto()->GetItem(0)->CodNCM(), QStringLiteral("10063021"));
    // The product is taxed on 100 % of its value, so the reduction is 100 - 100 = 0.
    EXPECT_EQ(s->Produto()->GetItem(0)->ReducaoBaseCalc(), Currency());

    // The correction stays committed.
    Connection c(banco_->Params());
    EXPECT_EQ(c.ExecScalar(QStringLiteral("select NFEI_IDCSTB from TBNFENTRADAITEM where "
                                          "NFEI_IDNFENTRADA = 1 and NFEI_IDNFENTRADAITEM = 3"))
                  .toString(),
              QStringLiteral("60"));
}

TEST_F(GeracaoSintegra, OpcoesDesligadasEOCancelamento) {
    TBD bd(banco_->Params());
    {
        TGeracaoSintegra g(bd);
        g.DefinirRelogio([] { return QDate(2026, 4, 10); });
        OpcoesSintegra o = Opcoes();
        o.notasFiscais = false;
        o.nfce = false;
        o.inventario = false;
        o.retificacao = true;
        // The file is still written with the three optional sections off.
        ASSERT_TRUE(g.Gerar(o));
        // Without the notes the inutilised numbers still enter.
        EXPECT_EQ(g.Modelo()->NF()->Count(), 3);
        EXPECT_EQ(g.Modelo()->NFC()->Count(), 0);
        EXPECT_EQ(g.Modelo()->Inventario()->Count(), 0);
        EXPECT_EQ(g.Modelo()->Finalidade(), finRetificacaoTotal);
    }
    // The first run wrote to this same path; without the removal the later check could not tell
    // whether the cancelled run produced a file.
    QFile::remove(Opcoes().arquivo);
    TGeracaoSintegra g(bd);
    int passos = 0;
    g.SetProgressoGeral([&](const QString&, int, int) { ++passos; });
    // The cancel test comes before each report. The steps for the validation, the company and the
    // first note bring the count to 3, so the next check, at that note's first item line, stops
    // the run inside the snapshot.
    g.SetCancelado([&] { return passos >= 3; });
    EXPECT_THROW(g.Gerar(Opcoes()), ECancelamentoSintegra);
    EXPECT_FALSE(QFile::exists(Opcoes().arquivo));
    // Shows that the cancel rolled the snapshot back and left the shared connection free for
    // another run.
    EXPECT_FALSE(bd.Conexao().InTransaction());
}

TEST(OpcoesSintegra, ChecagensDaJanela) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("S.TXT"));
    // One row per check: mudar spoils a single choice in an otherwise valid set, so the refusal
    // can come from nothing else.
    struct Caso {
        const char* nome;
        std::function<void(OpcoesSintegra&)> mudar;
        CampoSintegra campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"tudo certo", [](OpcoesSintegra&) {}, CampoSintegra::Nenhum, ""},
        {"pasta inexistente",
         [&](OpcoesSintegra& o) { o.arquivo = pasta.filePath(QStringLiteral("nao/S.TXT")); },
         CampoSintegra::Arquivo, "Caminho informado para o arquivo  inválido!"},
        {"março a fevereiro",
         [](OpcoesSintegra& o) {
             o.mesInicial = 3;
             o.mesFinal = 2;
         },
         CampoSintegra::MesInicial, "O Mês Final deve ser maior ou igual ao Mês Inicial"},
        {"inventário sem data",
         [](OpcoesSintegra& o) {
             o.inventario = true;
             // A null date is invalid, and it is refused here because the inventory is switched
             // on; with it off the same date would pass.
             o.dataInventario = QDate();
         },
         CampoSintegra::DataInventario, "Informe a data de referência do inventário."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OpcoesSintegra o;
        // The default year is 0, which would be refused, so the base set needs a real one.
        o.ano = 2026;
        o.arquivo = arquivo;
        c.mudar(o);
        const RecusaSintegra r = ValidarOpcoesSintegra(o);
        EXPECT_EQ(r.campo, c.campo);
        // The whole text is compared, including the two spaces in the file message, so a change of
        // wording must be made in both places.
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
    // The two limits themselves are valid, the year after is not, and empty text fails as a
    // number.
    EXPECT_TRUE(AnoSintegraValido(QStringLiteral("1990")));
    EXPECT_TRUE(AnoSintegraValido(QStringLiteral("2050")));
    EXPECT_FALSE(AnoSintegraValido(QStringLiteral("2051")));
    EXPECT_FALSE(AnoSintegraValido(QString()));
    // The folder brings its own final separator, because the function joins the parts without
    // adding one.
    EXPECT_EQ(ArquivoSintegraProposto(QStringLiteral("C:\\SINTEGRA\\"),
                                      QStringLiteral("11222333000181"), QDate(2026, 4, 1)),
              QStringLiteral("C:\\SINTEGRA\\11222333000181_20260401.TXT"));
    OpcoesSintegra o;
    o.ano = 2024;
    o.mesInicial = 2;
    o.mesFinal = 2;
    // February of a leap year: the first day plus 29 - 1 days is the 29th.
    EXPECT_EQ(o.DataFinal(), QDate(2024, 2, 29));
}

TEST(ConexaoSintegra, FalhaDizPorQue) {
    QTemporaryDir pasta;
    platform::db::ConnectionParams p;
    // The folder has just been created and is empty, so the database file cannot exist and the
    // opening must fail.
    p.database = pasta.filePath(QStringLiteral("NAOEXISTE.FDB"));
    p.user = QStringLiteral("SYSDBA");
    try {
        TBD bd(p);
        // Reached only if the constructor returns without an error, which would make the test
        // meaningless.
        FAIL();
    } catch (const EConexaoSintegra& e) {
        // Checks just the fixed beginning, since the rest is the text of the underlying error. An
        // exception of another type would not be caught here and would fail the test.
        EXPECT_TRUE(e.Mensagem().startsWith(kMensagemFalhaConexaoSintegra));
    }
}

}  // namespace
}  // namespace tools::sintegra
