// The reading of a stored note for its NF-e, on a real database: a note with every group reads
// into the records as stored (documents and postal codes as digits, cities by name within their
// state), an absent note reads empty, a return note is checked after its references, and every
// read sees the one snapshot taken when the reader was created.
#include "invoicing/filling/store/leitura_emissao_nfe.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/base/date_time.h"

namespace invoicing {
namespace {

using platform::base::DateToTDateTime;

// Parse's result is dereferenced without a check, so pass well-formed decimal text with a point,
// such as "350.1".
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Access keys of the company (CNPJ 11222333000181): NF-e 40 of series 1 and NFC-e 7.
const QString kChaveNFe = QStringLiteral("35260311222333000181550010000000401000000407");
// The two keys share issuer and month and differ in the model digits, 55 above and 65 here, in
// number and in check digit. The same text is stored as the key of coupon 77, so one constant
// serves both the reference and the coupon tests.
const QString kChaveNFCe = QStringLiteral("35260311222333000181650010000000071000000071");

// One database serves the whole suite and is filled once. A test that changes note 50 or the
// product grades must put them back, because the other tests expect the stored values whatever
// order they run in. The return-note test leaves its rows behind, under numbers of its own.
class LeituraEmissaoNFe : public ::testing::Test {
protected:
    // The order of the inserts matters at least for the tax rules: the database writes a line's
    // snapshot when the line is saved, so the TB_RTC_REGRA rows have to exist before the items and
    // services of note 50.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        // Company 1 is updated, not inserted, so its row must already be in the new database. The
        // state registration and phone carry punctuation to show that they are read as digits, and
        // the accented city has to resolve to code 3550308.
        b.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA MODELO LTDA', EMP_NOMEFANTASIA = "
            "'MODELO', EMP_INSCESTRG = '123.456.789.110', EMP_FONE = '(11) 3333-4444', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'São Paulo', EMP_UF = 'SP', EMP_CEP = '01310100', EMP_CNAE = 4711302, "
            "EMP_REGIMETRIBUTARIO = 'N', EMP_PRESTASERVICO = 'S', EMP_INSCMUNICIPAL = '998877', "
            "EMP_NFE_UTILIZAREFERENCIA = 'S', EMP_INDDEDUZDESON = 'S', EMP_ALIQPIS = 0.65, "
            "EMP_ALIQCOFINS = 3 where EMP_IDEMPRESA = 1");
        // The rule gives item 1 its expected snapshot. CBS of 0.9 reduced by 60% leaves 0.9 x 0.4
        // = 0.36, and the state IBS, 0.10 on 100.00 at 0.1%, has 10% of it deferred, which is
        // 0.01.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_CBS, P_DIF_IBSUF) values ('200001', "
            "'REDUZIDA', '2026-01-01', '200', 0.1, 0, 0.9, 60, 10)");
        // A rule with CBS alone, with neither reduction nor deferral. Product 3 points to it, so
        // the first service is taxed at the plain 0.9%.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_CBS) values ('000002', 'CHEIA', '2026-01-01', '000', 0.9)");
        // The city is in lower case and no country is given. The header must still find Campinas
        // within SP, as 3509502, and fall back to country 1058, BRASIL.
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INDIE, "
            "CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, "
            "CLI_PRODUTORRURAL) values (7, 'MARIA DA SILVA', '123.456.789-09', '9', 'RUA B', "
            "'20', 'JARDIM', 'campinas', 'SP', '13010000', 'N')");
        // Matching on the key lets this work whether or not the database was created with phone
        // type C already in it.
        b.Exec(
            "update or insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('C', "
            "'CELULAR') matching (TPF_IDTIPOFONE)");
        b.Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (7, "
            "'(19) 98888-7777', 'C')");
        // Street and number are separate columns here, but the header returns them joined as "AV
        // C, 5".
        b.Exec(
            "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, TRA_CNPJCPF, "
            "TRA_INSCESTRG, TRA_ENDERECO, TRA_ENDNUMERO, TRA_ENDCIDADE, TRA_ENDUF) values (3, "
            "'TRANSPORTES XYZ', '44.555.666/0001-77', '111222333', 'AV C', '5', 'Santos', "
            "'SP')");
        // Each row is a ready SQL value list in the column order of the insert below. Product 1
        // has serial numbers and its own IPI code, product 2 has a null IPI code that must read as
        // 999, product 3 is classified by the product itself, and product 4 has no classification
        // at all.
        const char* produtos[] = {
            "(1, 'CAMISA', 'UN', '6109.10.00', 'S', null, '999')",
            "(2, 'GAS P13', 'UN', '27111910', 'N', null, null)",
            "(3, 'MANUTENCAO', 'UN', null, 'N', '000002', null)",
            "(4, 'INSTALACAO', 'UN', null, 'N', null, null)",
        };
        for (const char* p : produtos)
            b.Exec(QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                                  "PROD_IDUNIDADE, PROD_CODNCM, PROD_UTILIZA_NUMSERIE, "
                                  "CCLASSTRIB, PROD_IPI_ENQ) values ") +
                   QString::fromLatin1(p));
        // The service type is stored as the number 1401 and must come back as the text "14.01".
        b.Exec("update TBPRODUTO set PROD_IDTIPOSERVICO = 1401 where PROD_IDPRODUTO = 3");
        b.Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
            "('2000000000015', 1, 1)");
        // This code starts with 789 and counts as a trade GTIN, so the gas reads "S", while the
        // code starting with 2 above makes the shirt read "N".
        b.Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
            "('7891000315507', 2, 1)");
        // This row is what makes product 1 a graded product; the quantity sold from it goes into
        // TBNFSAIDA_GRADE further down.
        b.Exec(
            "insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values (11, 1, "
            "'AZUL', 'M')");
        // The code is punctuated differently from the product's 6109.10.00, yet both come down to
        // 61091000, so the match has to rest on the digits. The three rates add up to 10 + 18 + 0
        // = 28%.
        b.Exec(
            "insert into TB_IBPT (CODIGO, TABELA, EX, ALI_NACIONAL, ALI_ESTADUAL, "
            "ALI_MUNICIPAL) values ('61.09.10.0.0', 0, '', 10, 18, 0)");
        b.Exec(
            "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_IDPGTO_NFCE) "
            "values (1, 'DINHEIRO', 1)");
        // The same CNPJ is also entered among the note's authorised documents below, so the
        // reading has to merge the two.
        b.Exec(
            "insert into TB_CONTADOR (ID_CONTADOR, NOME, CPF, CNPJ) values (1, 'CONTADOR', null, "
            "'55666777000188')");

        // The referenced NF-e 40, emitted, with its signed XML.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_IDTIPODOCUMENTO, "
            "NFS_DTEMISSAO, NFS_NFE_CHAVE, NFS_NFE_XML) values (1, 40, 'E', '55', '2026-03-01', "
            ":K, :X)",
            {kChaveNFe, QByteArray("<nfeProc><NFe><infNFe><ide><tpImp>2</tpImp></ide></infNFe>"
                                   "</NFe></nfeProc>")});
        // An authorised NFC-e of the point of sale, coupon 77 of ECF 1.
        b.Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "DFE_MODELO, DFE_CHAVE, DFE_STATUS, DFE_PROTOCOLO) values (1, 1, 77, 'N', 65, :K, "
            "100, '135260000000001')",
            {kChaveNFCe});

        // Note 50: every group.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_NATUREZAOPERACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO, NFS_DTSAIDA, NFS_HRSAIDA, NFS_INDPRESENCA, NFS_CONSUMIDORFINAL, "
            "NFS_NFE_CNF, NFS_IDTRANSPORTADORA, NFS_TPFRETE, NFS_TCARPLACA, NFS_VOLQUANTIDADE, "
            "NFS_VOLESPECIE, NFS_VOLPESOLIQUIDO, NFS_VOLPESOBRUTO, NFS_VLRBASEICMS, NFS_VLRICMS, "
            "NFS_VLRNOTAFISCAL, NFS_VLRPRODUTO, NFS_VLRFCP, NFS_COMPLEMENTO, NFS_OBSERVACAO, "
            "ENTREGA_RAZAOSOCIAL, ENTREGA_CNPJCPF, ENTREGA_ENDERECO, ENTREGA_CIDADE, ENTREGA_UF, "
            "ENTREGA_CEP, NFS_DI_NUMERO, NFS_DI_DT_REGISTRO, NFS_DESTINO) values (1, 50, 'A', "
            "'S', 'N', '55', 'VENDA', 7, '2026-03-02 09:15:00', '2026-03-03', '14:30:00', 1, "
            "'1', 12345678, 3, '1', 'ABC1D23', 2, 'CAIXA', 10.5, 11.25, 100, 18, 350.10, 300, "
            "1.5, 'OBRIGADO', 'MOTIVO X', 'FILIAL', '99.888.777/0001-66', 'RUA D', 'São Paulo', "
            "'SP', '04001-000', '2612345678', '2026-02-20', 0)");
        // The ICMS base of 60 on a line of 100 is what the expected 40% reduction comes from, and
        // 18% of 60 gives the 10.8. The classification stands on the line itself, since product 1
        // has none.
        b.Exec(
            "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
            "NFSI_IDCFOP, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, "
            "NFSI_VLRBASEICMS, NFSI_VLRICMS, NFSI_PIS_SITUACAO, NFSI_PIS_VLRBASE, "
            "NFSI_COFINS_SITUACAO, NFSI_V_ICMS_UF_DEST, NFSI_CEST, NFSI_ARMA_TIPO, "
            "NFSI_OBSERVACAO, CCLASSTRIB) values (1, 50, 1, 1, 'UN', 2, 50, 100, 5102, 0, '20', "
            "18, 60, 60, 10.8, '01', 100, '01', 1.25, '28.038.00', '1', 'LINHA 1', '200001')");
        // This line carries no classification, and neither does its product, so it must get no
        // snapshot. The weapon type is left out too, and its integer form must then read 0.
        b.Exec(
            "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
            "NFSI_IDCFOP, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_COMB_CODANP, NFSI_TRIB_UNID, "
            "NFSI_TRIB_QT) values (1, 50, 2, 2, 'UN', 2, 100, 200, 5656, 0, '61', 210203001, "
            "'KG', 13)");
        b.Exec(
            "insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE) values "
            "(1, 50, 1, 11, 2)");
        // The serial numbers are tied to the note by its number and series, the series being text
        // here. Each is expected in the item's text followed by ", ", the last one included.
        for (const char* s : {"SN-1", "SN-2"})
            b.Exec(
                "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFVENDA, "
                "ID_NFVENDA_SERIE) values (1, :S, 50, '1')",
                {QString::fromLatin1(s)});
        // The unit has a trailing blank that the reading must drop. The municipal rate is left out
        // so that it stays null, which the record must report as not given instead of as zero.
        b.Exec(
            "insert into TBNF_RTC_MONO_PRO (SERIE, NOTA, ITEM, ANO, BASE, QUANTIDADE, UNIDADE, "
            "ALIQ_UF, ALIQ_CBS, VALOR_IBS, VALOR_CBS) values (1, 50, 2, 2026, 200, 26, 'KG ', "
            "0.1, 0.9, 0.2, 1.8)");
        b.Exec(
            "insert into TBNF_RTC_MONO_RET (SERIE, NOTA, ITEM, VL_IBS_RET, VL_CBS_RET) values "
            "(1, 50, 2, 0.5, 1.5)");
        // The services differ in two ways: the first uses the classified product 3 and has PIS of
        // 0.65, the second uses product 4 and has none. That zero is why the second is expected
        // with PIS situation 07 and the first with 01. Both carry ISS of 5 on a base of 100.
        for (int s : {1, 2})
            b.Exec(
                "insert into TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO, "
                "NFSS_IDPRODUTO, NFSS_VLTOTAL, NFSS_ISSQN_VLBC, NFSS_ISSQN_VLIMPOSTO, "
                "NFSS_PIS_VLIMPOSTO) values (1, 50, :S, :P, 100, 100, 5, :PIS)",
                {s, s == 1 ? 3 : 4, s == 1 ? QVariant(0.65) : QVariant(0)});
        // The later instalment is inserted first, so a reading in insertion order would fail the
        // due-date check. The two add up to the note's total, 2 x 175.05 = 350.10.
        b.Exec(
            "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO, DT_VENCIMENTO, "
            "VALOR) values (1, 50, '50/2', '2026-05-02', 175.05)");
        b.Exec(
            "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO, DT_VENCIMENTO, "
            "VALOR) values (1, 50, '50/1', '2026-04-02', 175.05)");
        b.Exec(
            "insert into TBNFSAIDA_DI_ADICOES (NF_SERIE, NF_ID, NUMERO_ADICAO, SEQUENCIAL, "
            "CODIGO_FABRICANTE, VL_DESCONTO) values (1, 50, 1, 1, 'FAB', 2.5)");
        for (const QString& k : {kChaveNFe, kChaveNFCe})
            b.Exec(
                "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, "
                "50, :K)",
                {k});
        // The state is in lower case and the CNPJ is punctuated; they must read back as "SP" and
        // as 14 digits.
        b.Exec(
            "insert into TBNFSAIDA_NFEREFERENCIADA_M (NFS_SERIE, NFS_IDNFSAIDA, SERIE, NUMERO, "
            "DT_EMISSAO, UF, CNPJ) values (1, 50, 2, 123, '2025-12-01', 'sp', "
            "'11.222.333/0001-81')");
        for (const char* d : {"12345678909", "55666777000188"})
            b.Exec(
                "insert into TBNFSAIDA_CPFCNPJ_AUTORIZADOS (SERIE, ID_NFSAIDA, CPF_CNPJ) values "
                "(1, 50, :D)",
                {QString::fromLatin1(d)});
        // ECF 1 with COO 77 is the pair stored in TBCUPOMFISCAL, which is how this row reaches the
        // NFC-e key.
        b.Exec("insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, 50, 1, 77)");
        // No fiscal coupon exists for this pair. The row must still be returned, with an empty key
        // and its own numbers.
        b.Exec("insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, 50, 2, 300)");
        b.Exec(
            "insert into TBNFSAIDAPAGAMENTO (SERIE, ID_NF, ID_FORMA_PAGAMENTO, VALOR) values (1, "
            "50, 1, 350.10)");
    }
    // The readers are local to the tests, so their connections are closed by the time the database
    // object is destroyed here.
    static void TearDownTestSuite() { banco_.reset(); }

    // The snapshot starts in this call: rows written before it are visible to the reader, later
    // ones are not. The series is fixed at 1. The reader can't be copied, so it is returned as a
    // temporary built directly in the caller's variable.
    static TLeituraEmissaoNFe Leitura(int numero) {
        return TLeituraEmissaoNFe({1, numero}, banco_->Definicao());
    }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// Both values are held as QVariant so that texts, numbers, flags and dates fit in one table of
// cases.
struct TCaso {
    const char* Campo;
    QVariant Lido, Esperado;
};

// EXPECT, not ASSERT, is used so that one run reports every wrong field, each under its name.
void Conferir(const std::vector<TCaso>& casos) {
    for (const auto& c : casos)
        EXPECT_EQ(c.Lido, c.Esperado) << c.Campo;
}

// Both sides of a comparison go through the same four-decimal text, so 350.10 from the database
// and a parsed "350.1" compare equal and a failure prints readable amounts.
QVariant V(Currency c) {
    return c.ToString(4);
}

// A calendar value is compared instead of the raw one, so a date and a time stored apart can be
// added and checked as one moment.
QVariant D(platform::base::TDateTime t) {
    return platform::base::TDateTimeToDateTime(t);
}

TEST_F(LeituraEmissaoNFe, TheHeaderOfANoteWithEveryGroup) {
    auto l = Leitura(50);
    EXPECT_EQ(l.Identidade(), TIdentidadeNFSaida::Criar(1, 50));
    const TCabecalhoNFe h = l.LerCabecalho();
    // An absent note would leave the record unfilled, so the test stops here instead of reporting
    // a failure for each field.
    ASSERT_TRUE(h.Encontrado);
    // Postal codes differ by field: the company's is a number, so 01310100 reads as 1310100, while
    // the delivery one is text and keeps its leading zero as 04001000. The delivery address names
    // no country and must read as 1058, and an address that was not entered, as for the pickup,
    // reads as empty text.
    Conferir({
        {"NfId", h.NfId, 50},
        {"NfSerie", h.NfSerie, 1},
        {"NfNaturezaOperacao", h.NfNaturezaOperacao, "VENDA"},
        {"NfDtEmissao", D(h.NfDtEmissao), QDateTime(QDate(2026, 3, 2), QTime(9, 15))},
        {"NfDtSaida + NfHrSaida", D(h.NfDtSaida + h.NfHrSaida),
         QDateTime(QDate(2026, 3, 3), QTime(14, 30))},
        {"NfIndpresenca", h.NfIndpresenca, 1},
        {"NfNfeCnf", h.NfNfeCnf, 12345678},
        {"EmpCnpj", h.EmpCnpj, "11222333000181"},
        {"EmpIe", h.EmpIe, "123456789110"},
        {"EmpFone", h.EmpFone, "1133334444"},
        {"EmpEndCep", h.EmpEndCep, 1310100},
        {"EmpEndCidadeIbge", h.EmpEndCidadeIbge, 3550308},
        {"EmpEndUfIbge", h.EmpEndUfIbge, 35},
        {"EmpCnae", h.EmpCnae, 4711302},
        {"EmpIm", h.EmpIm, "998877"},
        {"EmpPrestadorServico", h.EmpPrestadorServico, "S"},
        {"CliCnpjCpf", h.CliCnpjCpf, "12345678909"},
        {"CliFone", h.CliFone, "19988887777"},
        {"CliEndCidadeIbge", h.CliEndCidadeIbge, 3509502},
        {"CliEndCep", h.CliEndCep, "13010000"},
        {"CliEndCodpais", h.CliEndCodpais, 1058},
        {"CliEndPais", h.CliEndPais, "BRASIL"},
        {"CliIndie", h.CliIndie, "9"},
        {"EntregaCnpjcpf", h.EntregaCnpjcpf, "99888777000166"},
        {"EntregaCidadeIbge", h.EntregaCidadeIbge, 3550308},
        {"EntregaCep", h.EntregaCep, "04001000"},
        {"EntregaPaisCod", h.EntregaPaisCod, 1058},
        {"RetiradaEndereco", h.RetiradaEndereco, ""},
        {"TrpRazaoSocial", h.TrpRazaoSocial, "TRANSPORTES XYZ"},
        {"TrpCnpjCpf", h.TrpCnpjCpf, "44555666000177"},
        {"TrpEndereco", h.TrpEndereco, "AV C, 5"},
        {"TrpVeiculoPlaca", h.TrpVeiculoPlaca, "ABC1D23"},
        {"NfTipoFrete", h.NfTipoFrete, "1"},
        {"NfVolQuantidade", h.NfVolQuantidade, 2},
        {"NfVolPesoBruto", V(h.NfVolPesoBruto), V(C("11.25"))},
        {"NfVlBaseIcms", V(h.NfVlBaseIcms), V(C("100"))},
        {"NfVlTtNotaFiscal", V(h.NfVlTtNotaFiscal), V(C("350.1"))},
        {"NfVlTtProduto", V(h.NfVlTtProduto), V(C("300"))},
        {"VFcpUfDestEstendido", V(h.VFcpUfDestEstendido), V(C("1.5"))},
        {"VFcpUfDestDecimal", h.VFcpUfDestDecimal, 1.5},
        // 28% of the shirts' 100.00 by the IBPT row; the gas has none.
        {"VlAproxTributos", V(h.VlAproxTributos), V(C("28"))},
        {"NfInfoComplemento", h.NfInfoComplemento, "OBRIGADO"},
        {"NfInfoFisco", h.NfInfoFisco, "MOTIVO X"},
        {"DiNumero", h.DiNumero, "2612345678"},
        {"DiDtRegistro", D(h.DiDtRegistro), QDateTime(QDate(2026, 2, 20), QTime(0, 0))},
    });
    // The answer follows EMP_NFE_UTILIZAREFERENCIA, set to 'S' for the company.
    EXPECT_TRUE(l.UsaReferenciaProduto());
}

TEST_F(LeituraEmissaoNFe, TheLinesWithTheirTaxesGradeAndSnapshots) {
    auto l = Leitura(50);
    const auto itens = l.LerItens();
    // The next lines take references to elements 0 and 1, so a wrong count has to end the test
    // first.
    ASSERT_EQ(itens.size(), 2u);
    const TItemNFe& a = itens[0];
    const TItemNFe& g = itens[1];
    Conferir({
        {"IdItem", a.IdItem, 1},
        {"IdProdutoInteiro", a.IdProdutoInteiro, 1},
        {"IdProdutoTexto", a.IdProdutoTexto, "1"},
        {"Descricao", a.Descricao, "CAMISA"},
        {"CodigoNcm", a.CodigoNcm, "61091000"},
        {"Cfop", a.Cfop, "5102"},
        {"Cest", a.Cest, "2803800"},
        {"Cclasstrib", a.Cclasstrib, "200001"},
        // A barcode of restricted circulation is not a GTIN for trade.
        {"CodigoBarra", a.CodigoBarra, "2000000000015"},
        {"PrefixGtinValido", a.PrefixGtinValido, "N"},
        {"gas PrefixGtinValido", g.PrefixGtinValido, "S"},
        {"UtilizaNumeroSerie", a.UtilizaNumeroSerie, "S"},
        {"NumerosSerie", a.NumerosSerie.contains("SN-1, ") && a.NumerosSerie.contains("SN-2, "),
         true},
        {"PcReducaoIcms", V(a.PcReducaoIcms), V(C("40"))},
        {"NfsiInddeduzdeson", a.NfsiInddeduzdeson, "S"},
        {"PisSituacaoInteiro", a.PisSituacaoInteiro, 1},
        {"PisSituacaoTexto", a.PisSituacaoTexto, "01"},
        {"VIcmsUfDest", a.VIcmsUfDest, 1.25},
        {"IpiEnquadramento", a.IpiEnquadramento, "999"},
        {"gas IpiEnquadramento", g.IpiEnquadramento, "999"},
        {"ArmaTipoTexto", a.ArmaTipoTexto, "1"},
        {"ArmaTipoInteiro", a.ArmaTipoInteiro, 1},
        {"VlAproxTributos", V(a.VlAproxTributos), V(C("28"))},
        {"gas CombCodanp", g.CombCodanp, 210203001},
        {"gas TribUnid", g.TribUnid, "KG"},
        {"gas TribQt", V(g.TribQt), V(C("13"))},
        {"gas ArmaTipoInteiro", g.ArmaTipoInteiro, 0},
    });

    // LerGrade takes the item number within the note, while ProdutoPossuiGrade takes the product
    // code. In this note both are 1 for the shirt and 2 for the gas, so a swap of the two would
    // not show here.
    const auto grade = l.LerGrade(1);
    ASSERT_EQ(grade.size(), 1u);
    EXPECT_EQ(grade[0].Cor, "AZUL");
    EXPECT_EQ(grade[0].Tamanho, "M");
    EXPECT_EQ(l.LerGrade(2).size(), 0u);
    EXPECT_TRUE(l.ProdutoPossuiGrade(1));
    EXPECT_FALSE(l.ProdutoPossuiGrade(2));
    EXPECT_FALSE(l.ProdutoPossuiGrade(0));
    // A product outside the note's lines is asked on its own, as the database has it now.
    banco_->Exec(
        "insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) values (12, 4, "
        "'PRETO', 'G')");
    // Product 4 is on the note only as a service. Its grade row was written after the reader was
    // created, so a true answer can't come from the snapshot; this question is the exception to
    // the single moment of the other reads.
    EXPECT_TRUE(l.ProdutoPossuiGrade(4));
    EXPECT_FALSE(l.ProdutoPossuiGrade(99));
    // Without this, product 4 would stay graded in the database that the other tests share.
    banco_->Exec("delete from TB_PRODUTO_GRADE where ID_GRADE = 12");

    // The classified line's snapshot, written by the database at the line's save.
    const auto rtc = l.LerItensRTC();
    // The unclassified gas line is returned as well, so the size matches the note's items and not
    // the number of snapshots.
    ASSERT_EQ(rtc.size(), 2u);
    EXPECT_EQ(rtc[1].NfsiCombCodanp, 210203001);
    // The second argument chooses between goods (false) and services (true), which are numbered
    // separately: item 1 exists in both.
    const TItemAvancadoRTCNFe s = l.LerRTCItem(1, false);
    ASSERT_TRUE(s.Encontrado);
    EXPECT_EQ(s.PRedCbs, 60);
    EXPECT_EQ(s.PDifIbsuf, 10);
    EXPECT_DOUBLE_EQ(s.PAliqefetCbs, 0.36);
    EXPECT_DOUBLE_EQ(s.VlDifIbsuf, 0.01);
    EXPECT_FALSE(l.LerRTCItem(2, false).Encontrado);

    const TFotografiaMonoProprioGLP p = l.LerMonoProprio(2);
    ASSERT_TRUE(p.Informada);
    EXPECT_EQ(p.Unidade, "KG");
    EXPECT_EQ(p.Dados.Quantidade, C("26"));
    EXPECT_TRUE(p.Dados.AliqCBSInformada);
    // The flags tell a null column from a stored zero, so a caller has to look at them before
    // using the rates.
    EXPECT_FALSE(p.Dados.AliqMunInformada);
    EXPECT_FALSE(p.Dados.AdRemIBSInformado);
    EXPECT_EQ(p.ValorCBS, C("1.8"));
    // Item 1 has no row in the table, and that must come back as a record marked not informed, not
    // as an error.
    EXPECT_FALSE(l.LerMonoProprio(1).Informada);
    const TMonoRetidoNF r = l.LerMonoRetido(2);
    ASSERT_TRUE(r.Informado);
    EXPECT_EQ(r.ValorIBS, C("0.5"));
    EXPECT_FALSE(l.LerMonoRetido(1).Informado);

    // Item 1 defers 0.01 of the state IBS; nothing else of the note is deferred or credited.
    const TTotaisRTCNFe t = l.LerTotaisRTC();
    EXPECT_TRUE(t.Encontrado);
    EXPECT_DOUBLE_EQ(t.DifUf, 0.01);
    EXPECT_DOUBLE_EQ(t.CredCbs, 0);
}

TEST_F(LeituraEmissaoNFe, ServicesReferencesPaymentsAndTheOtherDetails) {
    auto l = Leitura(50);
    const auto servicos = l.LerServicos();
    ASSERT_EQ(servicos.size(), 2u);
    const TServicoNFe& s = servicos[0];
    // The service rows store no quantity and no ISS rate. Quantity reads as 1, so the unit price
    // equals the total of 100, and the rate is 5 on 100, or 5%. The city expected is the company's
    // own, São Paulo.
    Conferir({
        {"IdItem", s.IdItem, 1},
        {"Descricao", s.Descricao, "MANUTENCAO"},
        {"Quantidade", V(s.Quantidade), V(C("1"))},
        {"VlUnitario", V(s.VlUnitario), V(C("100"))},
        {"IssqnPcimposto", V(s.IssqnPcimposto), V(C("5"))},
        {"CodCidade", s.CodCidade, 3550308},
        {"TipoServico", s.TipoServico, "14.01"},
        {"Tributacao", s.Tributacao, "N"},
        {"PisSituacaoInteiro", s.PisSituacaoInteiro, 1},
        {"PisAliquota", V(s.PisAliquota), V(C("0.65"))},
        {"second PisSituacaoTexto", servicos[1].PisSituacaoTexto, "07"},
    });
    // The first service has its snapshot; the second's product has no classification.
    const auto rtc = l.LerServicosRTC();
    ASSERT_EQ(rtc.size(), 2u);
    EXPECT_FALSE(rtc[0].CclasstribNulo);
    EXPECT_EQ(rtc[0].Cst, "000");
    // The base is the total less its ISS and PIS: 94.35; its CBS 0.849 to the cent.
    EXPECT_EQ(rtc[0].Base, C("94.35"));
    // 100 - 5 - 0.65 = 94.35, and 0.9% of that is 0.84915, which rounds up to 0.85.
    EXPECT_EQ(rtc[0].VlCbs, C("0.85"));
    EXPECT_TRUE(rtc[1].CclasstribNulo);
    // Without a classification the base stays at zero even though the service has a total of 100,
    // while the product code is still filled in.
    EXPECT_EQ(rtc[1].Base, Currency());
    EXPECT_EQ(rtc[1].NfssIdproduto, 4);
    EXPECT_TRUE(l.LerRTCItem(1, true).Encontrado);
    EXPECT_FALSE(l.LerRTCItem(2, true).Encontrado);

    const auto duplicatas = l.LerDuplicatas();
    ASSERT_EQ(duplicatas.size(), 2u);
    EXPECT_EQ(duplicatas[0].DtVencimento, DateToTDateTime(QDate(2026, 4, 2)));
    EXPECT_EQ(duplicatas[1].Valor, C("175.05"));
    const auto adicoes = l.LerAdicoes();
    ASSERT_EQ(adicoes.size(), 1u);
    EXPECT_EQ(adicoes[0].CodigoFabricante, "FAB");
    EXPECT_EQ(adicoes[0].VlDesconto, C("2.5"));

    // The NF-e carries the print type of its stored XML; the NFC-e 0 without any lookup.
    const auto referencias = l.LerReferencias();
    ASSERT_EQ(referencias.size(), 2u);
    EXPECT_EQ(referencias[0].Chave, kChaveNFe);
    EXPECT_EQ(referencias[0].TipoImpressao, 2);
    EXPECT_EQ(referencias[1].Chave, kChaveNFCe);
    EXPECT_EQ(referencias[1].TipoImpressao, 0);
    const auto modelo1 = l.LerReferenciasModelo1();
    ASSERT_EQ(modelo1.size(), 1u);
    EXPECT_EQ(modelo1[0].UnidadeFederativa, "SP");
    EXPECT_EQ(modelo1[0].Cnpj, "11222333000181");
    EXPECT_EQ(modelo1[0].Numero, 123);

    // The accountant, already authorised by the note, appears once.
    QStringList autorizados;
    // The order of the authorised documents is not part of what is checked, so the list is sorted
    // before it is compared.
    for (const auto& a : l.LerAutorizados())
        autorizados << a.CpfCnpj;
    autorizados.sort();
    EXPECT_EQ(autorizados, QStringList({"12345678909", "55666777000188"}));

    // Coupon 77 is the authorised NFC-e; coupon 300 of ECF 2 has no key.
    const auto cupons = l.LerCupons();
    ASSERT_EQ(cupons.size(), 2u);
    EXPECT_EQ(cupons[0].ChaveNfe, kChaveNFCe);
    // In Qt a null and an empty QString compare equal, so either one passes here.
    EXPECT_EQ(cupons[1].ChaveNfe, QString());
    EXPECT_EQ(cupons[1].Ecf, 2);
    EXPECT_EQ(cupons[1].Coo, 300);

    const auto pagamentos = l.LerPagamentos();
    ASSERT_EQ(pagamentos.size(), 1u);
    EXPECT_EQ(pagamentos[0].Valor, C("350.1"));
    EXPECT_EQ(pagamentos[0].FinIdpgtoNfce, 1);
    EXPECT_EQ(pagamentos[0].IdFormaPagamento, "1");
    EXPECT_EQ(pagamentos[0].FinDescricao, "DINHEIRO");
}

// The documents, codes and phone numbers the reading writes keep only their digits and letters,
// in upper case, whatever else they carry.
TEST_F(LeituraEmissaoNFe, DocumentsKeepOnlyTheirDigitsAndLetters) {
    // Accented letters and signs such as º are dropped, not replaced by a plain letter: "São"
    // becomes "SO". The last two cases are a null string and a null variant.
    const struct {
        QVariant texto;
        const char* esperado;
    } casos[] = {
        {QStringLiteral("6109.10.00"), "61091000"},
        {QStringLiteral(" 11.222.333/0001-81 "), "11222333000181"},
        {QStringLiteral("ab-12"), "AB12"},
        {QStringLiteral("(11) 3333-4444"), "1133334444"},
        {QString::fromUtf8("São Paulo, nº 7"), "SOPAULON7"},
        {QStringLiteral("..//--  "), ""},
        {QString(), ""},
        {QVariant(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toString().toStdString());
        // The function is called directly in SQL, selecting from Firebird's one-row RDB$DATABASE.
        // A null result turns into empty text in toString, so null and empty results count as the
        // same.
        EXPECT_EQ(banco_
                      ->Scalar("select FN_NFE_DIGITOS(cast(:T as varchar(100))) from "
                               "RDB$DATABASE",
                               {c.texto})
                      .toString(),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(LeituraEmissaoNFe, AnAbsentNoteReadsEmpty) {
    auto l = Leitura(999);
    EXPECT_FALSE(l.LerCabecalho().Encontrado);
    EXPECT_TRUE(l.LerItens().empty());
    EXPECT_TRUE(l.LerServicos().empty());
    EXPECT_TRUE(l.LerReferencias().empty());
    EXPECT_TRUE(l.LerCupons().empty());
    EXPECT_TRUE(l.LerPagamentos().empty());
    // Only the accountant is authorised.
    EXPECT_EQ(l.LerAutorizados().size(), 1u);
    // Unlike the header, the totals are reported as found even when the note doesn't exist, with
    // zero amounts.
    const TTotaisRTCNFe t = l.LerTotaisRTC();
    EXPECT_TRUE(t.Encontrado);
    EXPECT_DOUBLE_EQ(t.DifUf + t.DevCbs + t.CredIbs + t.VIs, 0);
}

// An open return entry note references exactly one authorised document of the system and no
// coupon or paper note left from before.
TEST_F(LeituraEmissaoNFe, AReturnNoteIsCheckedAfterItsReferences) {
    // Erro is the exact message expected; empty text means that the reading must succeed.
    struct TDevolucao {
        int Numero;
        std::vector<QString> Chaves;
        bool CupomLegado;
        const char* Situacao;
        const char* Erro;
    };
    // This key is stored in no note or coupon of the test database, so it has the look of a model
    // 55 key but identifies no document of the system.
    const QString outra = QStringLiteral("35260399999999000199550010000000011000000011");
    // Each refused case breaks one rule. Note 62 has a valid key, so its leftover coupon alone is
    // refused, and 63 and 64 have two keys and none. Note 66 would break two rules, yet passes
    // because its situation is 'E'.
    const std::vector<TDevolucao> casos = {
        {60, {kChaveNFe}, false, "A", ""},
        {61, {kChaveNFCe}, false, "A", ""},
        {62,
         {kChaveNFe},
         true,
         "A",
         "Remova os cupons e as notas em papel da devolução. Use Notas Referenciadas."},
        {63,
         {kChaveNFe, kChaveNFCe},
         false,
         "A",
         "Informe uma única chave de NF-e ou NFC-e em Notas Referenciadas."},
        {64, {}, false, "A", "Informe uma única chave de NF-e ou NFC-e em Notas Referenciadas."},
        {65,
         {outra},
         false,
         "A",
         "A chave deve identificar uma NF-e ou NFC-e autorizada e emitida pelo sistema."},
        // Once emitted it is no longer checked.
        {66, {outra}, true, "E", ""},
    };
    // The notes stay in the database after the test. Their numbers, 60 to 66, keep them apart from
    // notes 40 and 50 and from the absent 999.
    for (const auto& c : casos) {
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_DTEMISSAO) values (1, :N, :S, 'E', 'D', '2026-03-02')",
            {c.Numero, QString::fromLatin1(c.Situacao)});
        for (const auto& k : c.Chaves)
            banco_->Exec(
                "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, "
                ":N, :K)",
                {c.Numero, k});
        if (c.CupomLegado)
            banco_->Exec(
                "insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, :N, 1, "
                "77)",
                {c.Numero});
        // The reader has to come after the inserts, or its snapshot would not contain the note
        // being checked.
        auto l = Leitura(c.Numero);
        QString erro;
        try {
            // When the check refuses the note, LerReferencias throws, the sizes are never compared
            // and the message is caught below. When it accepts the note, erro stays empty.
            EXPECT_EQ(l.LerReferencias().size(), c.Chaves.size());
        } catch (const platform::db::DbError& e) {
            erro = e.Mensagem();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro)) << c.Numero;
    }
}

// Every read of one reader sees the note as it was when the reader was created.
TEST_F(LeituraEmissaoNFe, EveryReadSeesOneSnapshot) {
    // Nothing is read before the changes below, so the test also proves that the snapshot dates
    // from the creation of the reader and not from its first query.
    auto l = Leitura(50);
    banco_->Exec("update TBNFSAIDA set NFS_NATUREZAOPERACAO = 'OUTRA' where NFS_IDNFSAIDA = 50");
    banco_->Exec(
        "insert into TBNFSAIDAPAGAMENTO (SERIE, ID_NF, ID_FORMA_PAGAMENTO, VALOR) values (1, "
        "50, 2, 1)");
    EXPECT_EQ(l.LerCabecalho().NfNaturezaOperacao, "VENDA");
    EXPECT_EQ(l.LerPagamentos().size(), 1u);
    // A second reader, created after the update, sees the new text, which shows that the change
    // did reach the database and that the first reader was held to its own moment.
    EXPECT_EQ(Leitura(50).LerCabecalho().NfNaturezaOperacao, "OUTRA");
    // The header and payment tests expect the original text and a single payment, so both changes
    // are undone.
    banco_->Exec("update TBNFSAIDA set NFS_NATUREZAOPERACAO = 'VENDA' where NFS_IDNFSAIDA = 50");
    banco_->Exec("delete from TBNFSAIDAPAGAMENTO where ID_NF = 50 and ID_FORMA_PAGAMENTO = 2");
}

}  // namespace
}  // namespace invoicing
