// The outgoing-note editor's logic on a real database: the Save state, the checks before a save
// in their order, the billing generated into the draft, the coupons carried into the note and a
// save whose commit answer is lost.
#include "invoicing/editor/store/edicao_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/util/core/dfe_util.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/memory_table.h"
#include "testsupport/relay_tcp.h"

namespace invoicing {
namespace {

using platform::db::MemoryTable;

// The result of Parse is dereferenced without a check, so the text must be a well-formed amount.
// Literals are written with a point ("33.33"), while ToString in the expectations below gives a
// comma ("33,33").
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Wraps the amount as a Currency rather than a double, the type the tests read back with
// value<Currency>(), so cents are compared exactly.
QVariant VM(const char* v) {
    return QVariant::fromValue(M(v));
}

// Every editor here receives this fixed day instead of the clock's, so the date checks and due
// dates give the same result whenever the tests run. A new note takes it as its issue date.
const QDate kHoje(2026, 5, 4);

// A valid access key of that CNPJ, model 55.
QString Chave(const QString& cnpj, int numero) {
    // Builds the 43 characters before the check digit: 6 of prefix, 14 of CNPJ, 2 of model, 3 of
    // series, 9 of number padded with zeros and 9 fixed ones. The model thus falls on positions 21
    // and 22, where ModeloChave reads it.
    const QString c43 = QStringLiteral("352605") + cnpj + QStringLiteral("55001") +
                        QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) +
                        QStringLiteral("112345678");
    int digito = 0;
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(dfe::util::CalcularDigitoChaveAcesso(c43, digito)) << c43.toStdString();
    return c43 + QString::number(digito);
}

// Runs f and gives the text of the error it raised, or an empty text when it raised none.
// Comparing with QString() is therefore how a test states that a check passed.
QString Mensagem(const std::function<void()>& f) {
    return teste::Erro(f);
}

// One embedded database serves the whole suite. The company, client, products and coupons are
// created once and only read afterwards, while the notes are wiped before each test. A test that
// changes the shared rows would affect those that run after it.
class EdicaoNFSaida : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The editor is never handed a connection: it finds the database through this connection
        // definition name, so the database has to be registered under it before the first
        // TEdicaoNFSaida is built.
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        auto& b = *banco_;
        b.Exec("update TBEMPRESA set EMP_UF = 'SP', EMP_REGIMETRIBUTARIO = 'S'");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDUF) "
            "values (41, 'CLIENTE', '123', 'SP')");
        // The rule starts on 2026-01-01, before any date the notes and coupons use, and its code
        // 000001 is the one given to products 31 and 32 and to the lines typed by Linha.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', "
            "0.1, 0, 0.9)");
        // Two products that differ only in their id, so that a coupon can hold distinct products
        // with the same tax classification.
        for (int p : {31, 32})
            b.Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
                "CCLASSTRIB) values (:P, 'PRODUTO', 'UN', '000001')",
                {p});
        // The missing classification makes the import of coupon 502 fail on its second line, after
        // the first has already been accepted.
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, CCLASSTRIB) "
            "values (33, 'SEM CLASSE', 'UN', null)");
        // Coupon 501 (ECF 1, COO 10): 60.00 and 40.00 with a coupon discount of 10.00; coupon
        // 502 (COO 11): a product without a tax classification after a good one; coupon 503
        // (COO 12): 33.33, 33.33 and 33.34 with a discount of 10.00.
        const auto cupom = [&b](int id, int coo, const char* produtos,
                                const std::vector<std::pair<int, const char*>>& itens) {
            // Every coupon gets ECF 1 and a discount of 10; only the id, the COO and the products
            // total vary. The total passed in must equal the sum of the items, because the
            // discount is shared in proportion to it.
            b.Exec(
                "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
                "CUF_DTEMISSAO, CUF_VLRPRODUTOS, CUF_VLRDESCONTO) values (:I, 1, :C, "
                "'2026-05-01 10:00', :P, 10)",
                {id, coo, QString::fromLatin1(produtos)});
            // Items are numbered from 1 within each coupon by the pre-increment below. The
            // quantity is fixed at 1, so a single value serves as both unit price and line total.
            int n = 0;
            for (const auto& [produto, valor] : itens)
                b.Exec(
                    "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
                    "CFI_IDUNIDADE, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL) values (:C, "
                    ":I, :P, 'UN', 1, :V, :V)",
                    {id, ++n, produto, QString::fromLatin1(valor)});
        };
        cupom(501, 10, "100", {{31, "60"}, {32, "40"}});
        cupom(502, 11, "100", {{31, "60"}, {33, "40"}});
        cupom(503, 12, "100", {{31, "33.33"}, {32, "33.33"}, {31, "33.34"}});
    }
    // Releases the database when the suite ends instead of leaving it to the destruction of static
    // objects, whose order across source files is not defined.
    static void TearDownTestSuite() { banco_.reset(); }

    void SetUp() override {
        // Some tests count the payments or instalments of the whole table, so they rely on the
        // child rows of a note going away with it here.
        banco_->Exec("delete from TBNFSAIDA");
        banco_->Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 0");
    }

    // A new note to client 41 with one line of 100.00 per value given.
    static std::unique_ptr<TEdicaoNFSaida> Nova(const std::vector<const char*>& linhas = {"100"}) {
        // The arguments are: new note, number (0 while it has none), series and current day. A
        // stored note is opened with false and its real number.
        auto e = std::make_unique<TEdicaoNFSaida>(true, 0, 1, kHoje);
        // Some refusals open with the user's name, as in "ANA, informe os itens...", so the
        // expected texts depend on this value.
        e->DefinirUsuario(QStringLiteral("ANA"));
        MemoryTable& c = e->Rascunho().FCabecalho;
        c.SetValue("NFS_IDCLIENTE", 41);
        c.SetValue("NFS_IDTIPODOCUMENTO", QStringLiteral("55"));
        c.SetValue("NFS_NATUREZAOPERACAO", QStringLiteral("VENDA"));
        for (const char* v : linhas)
            Linha(*e, v);
        // The lines were posted straight into the draft's table. Calculating here puts their sum
        // in the header, which the payment and instalment checks compare against.
        e->CalcularNotaFiscal();
        return e;
    }

    // Appends one line to the draft. IniciarItem leaves a new row open with the CFOP given, the
    // fields are filled in, and Post closes it; without the Post the row would stay pending.
    static void Linha(TEdicaoNFSaida& e, const char* valor, int produto = 31) {
        TRascunhoNFSaidaFireDAC& r = e.Rascunho();
        r.IniciarItem(5102);
        r.FItens.SetValue("NFSI_IDPRODUTO", produto);
        r.FItens.SetValue("NFSI_IDUNIDADE", QStringLiteral("UN"));
        r.FItens.SetValue("NFSI_VLRUNITARIO", VM(valor));
        r.FItens.SetValue("NFSI_VLRTOTAL", VM(valor));
        // The classification is set by hand because the line does not pass through any product
        // lookup here. It has to match a rule in TB_RTC_REGRA.
        r.FItens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
        r.FItens.Post();
    }

    // Reads the total stored in the header and recalculates nothing. After an import or a removal
    // it therefore shows whether the operation itself brought the total up to date.
    static Currency Total(TEdicaoNFSaida& e) {
        return e.Rascunho().FCabecalho.Value("NFS_VLRNOTAFISCAL").value<Currency>();
    }

    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// Covers the whole life of a new note: two lines of 60.00 and 40.50 give 100.50, the save returns
// a number, and from then on the same editor refuses to save again, so a second click cannot
// create a second note.
TEST_F(EdicaoNFSaida, ANewNoteIsTotalledAndSavedOnce) {
    auto e = Nova({"60", "40.5"});
    EXPECT_TRUE(e->SalvarHabilitado());
    EXPECT_EQ(Total(*e), M("100.5"));
    EXPECT_EQ(e->Rascunho().FCabecalho.Value("NFS_VLRPRODUTO").value<Currency>(), M("100.5"));
    const std::optional<int> numero = e->Gravar();
    ASSERT_TRUE(numero.has_value());
    EXPECT_GT(*numero, 0);
    EXPECT_TRUE(e->HouveCadastro());
    EXPECT_FALSE(e->SalvarHabilitado());
    // Read from the table rather than from the draft, to prove the total was written. 100.5 has an
    // exact binary form, so comparing doubles for equality is sound.
    EXPECT_EQ(banco_
                  ->Scalar("select cast(NFS_VLRNOTAFISCAL as double precision) from TBNFSAIDA "
                           "where NFS_IDNFSAIDA = :N",
                           {*numero})
                  .toDouble(),
              100.5);
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }),
              QString::fromUtf8("Confira a situação da nota antes de gravar."));
}

// The item editor open: nothing is checked and nothing saved.
TEST_F(EdicaoNFSaida, WhileTheItemEditorIsOpenTheSaveStopsSilently) {
    auto e = Nova();
    // With no client, a save that reached the header checks would raise an error. Getting an empty
    // result instead proves that the open item editor is looked at first.
    e->Rascunho().FCabecalho.SetValue("NFS_IDCLIENTE", QVariant());
    e->DefinirEditorItemAberto(true);
    EXPECT_FALSE(e->Gravar().has_value());
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA").toInt(), 0);
}

TEST_F(EdicaoNFSaida, AStoredNoteOutsideSituationAIsReadOnly) {
    // The helper takes the series before the number, the reverse of the editor's constructor: this
    // is note 7 of series 1, in situation E.
    banco_->Nota(1, 7, "E");
    TEdicaoNFSaida e(false, 7, 1, kHoje);
    EXPECT_FALSE(e.SalvarHabilitado());
    EXPECT_EQ(Mensagem([&] { e.Gravar(); }),
              QString::fromUtf8("Confira a situação da nota antes de gravar."));
    // The stored note is loaded by the constructor, so a number that does not exist fails there
    // and no editor comes into being.
    EXPECT_EQ(Mensagem([] { TEdicaoNFSaida(false, 8, 1, kHoje); }),
              QString::fromUtf8("Nota de saída 8 da série 1 não encontrada."));
}

// The header checks of the save, in their order, before any other.
TEST_F(EdicaoNFSaida, TheSaveChecksTheHeaderFirst) {
    struct Caso {
        std::function<void(MemoryTable&)> mudar;
        const char* mensagem;
    };
    // Each case breaks a single field of an otherwise good note, so the message can only come from
    // that field. In the last one the exit date is 2026-05-03, one day before the issue date; the
    // same day would be accepted.
    const Caso casos[] = {
        {[](MemoryTable& c) { c.SetValue("NFS_IDCLIENTE", QVariant()); },
         "Informe o cliente da Nota de Saída."},
        {[](MemoryTable& c) { c.SetValue("NFS_DTSAIDA", QVariant()); },
         "Informe as datas de emissão e saída da Nota de Saída."},
        {[](MemoryTable& c) { c.SetValue("NFS_DTSAIDA", kHoje.addDays(-1)); },
         "A Data de Saída deve ser maior ou igual à Data de Emissão."},
    };
    for (const Caso& caso : casos) {
        auto e = Nova();
        caso.mudar(e->Rascunho().FCabecalho);
        EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QString::fromUtf8(caso.mensagem));
        // A refused check must not lock the editor: the user corrects the field and saves again.
        // Only a finished or an indeterminate save disables it.
        EXPECT_TRUE(e->SalvarHabilitado());
    }
    // The header of this note is complete, so the save gets past the checks above and stops at the
    // missing lines.
    auto vazia = Nova({});
    EXPECT_EQ(Mensagem([&] { vazia->Gravar(); }),
              QString::fromUtf8("ANA, informe os itens ou serviços da Nota Fiscal."));
}

// Adding a payment of a form already present increases its row instead of creating another. The
// sum may never pass the total and must equal it at the save, but a note with no payment at all is
// still saved, as in the first test.
TEST_F(EdicaoNFSaida, PaymentsMergeByFormAndMustMatchTheTotal) {
    auto e = Nova();
    e->AdicionarPagamento(1, M("30"));
    e->AdicionarPagamento(1, M("20"));
    MemoryTable& p = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnPagamentos);
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(e->SomaPagamentos(), M("50"));
    // 50.00 is already paid out of 100.00, so 50.01 passes the remainder by one cent. The refusal
    // adds nothing, otherwise the later 40.00 and 10.00 would not fit.
    EXPECT_EQ(Mensagem([&] { e->AdicionarPagamento(2, M("50.01")); }),
              QString::fromUtf8("Valos restante do pagamento não pode ser maior do que a "
                                "diferença!"));
    // Now 50.00 + 40.00 = 90.00. Adding less than the remainder is allowed, and the missing 10.00
    // is noticed only at the save.
    e->AdicionarPagamento(2, M("40"));
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }),
              QString::fromUtf8("Valor do pagamento diverge do valor total da nota, favor "
                                "conferir."));
    // Merges into the 40.00 of form 2, giving 50.00 for each form and exactly the 100.00 of the
    // note.
    e->AdicionarPagamento(2, M("10"));
    EXPECT_TRUE(e->Gravar().has_value());
    EXPECT_EQ(banco_->Scalar("select cast(sum(VALOR) as double precision) from TBNFSAIDAPAGAMENTO")
                  .toDouble(),
              100.0);
}

// Payments only belong to an outgoing normal note: another finality drops them at the save.
TEST_F(EdicaoNFSaida, PaymentsOfAnotherFinalityAreDropped) {
    // The payment of 10.00 does not match the total of 100.00, which would stop a normal note. The
    // save succeeding shows that the payments are dropped instead of being compared.
    auto e = Nova();
    e->AdicionarPagamento(1, M("10"));
    e->Rascunho().FCabecalho.SetValue("NFS_FINALIDADE", QStringLiteral("A"));
    EXPECT_TRUE(e->Gravar().has_value());
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDAPAGAMENTO").toInt(), 0);
}

TEST_F(EdicaoNFSaida, AComplementaryNoteNeedsAReferenceOfItsOwnIssuer) {
    auto e = Nova();
    e->Rascunho().FCabecalho.SetValue("NFS_FINALIDADE", QStringLiteral("C"));
    // Caught by hand rather than through Mensagem because the error also carries the tab the
    // screen should show, and that is checked too.
    try {
        e->Gravar();
        ADD_FAILURE() << "saved";
    } catch (const EValidacaoNFSaida& erro) {
        EXPECT_EQ(erro.Mensagem(),
                  QString::fromUtf8("Esta finalidade exige exatamente um documento referenciado."));
        EXPECT_EQ(erro.Aba(), TAbaNFSaida::anNotasReferenciadas);
    }
    // The row is written directly to the table, so it skips the check GravarLinhaDetalhe makes.
    // That is how a bad reference can reach ValidarReferenciasNFSaida, which has to refuse it
    // again before the save.
    MemoryTable& ref = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    ref.Insert();
    ref.SetValue("SERIE", 1);
    ref.SetValue("ID_NFSAIDA", 0);
    ref.SetValue("CHAVE", Chave(QStringLiteral("11444777000161"), 5));
    ref.Post();
    EXPECT_EQ(Mensagem([&] { e->ValidarReferenciasNFSaida(); }),
              QString::fromUtf8("A nota complementar deve referenciar documento do mesmo "
                                "emitente."));
    const QString propria = Chave(QStringLiteral("11222333000181"), 5);
    ref.Edit();
    // Keeps the first 43 characters and moves the check digit to the next one, with 9 turning into
    // 0. The result always differs from the right digit, so the key is certain to be invalid.
    ref.SetValue("CHAVE", propria.left(43) + QString::number((propria.right(1).toInt() + 1) % 10));
    ref.Post();
    EXPECT_EQ(Mensagem([&] { e->ValidarReferenciasNFSaida(); }),
              QString::fromUtf8("Chave de acesso inválida. Confira a composição e o dígito "
                                "verificador."));
    ref.Edit();
    ref.SetValue("CHAVE", Chave(QStringLiteral("11222333000181"), 5));
    ref.Post();
    EXPECT_EQ(Mensagem([&] { e->ValidarReferenciasNFSaida(); }), QString());
}

// A return references one document by key: a return to a supplier its model-55 purchase, a
// sales return a note or coupon the system authorised; a line without CFOP is refused.
TEST_F(EdicaoNFSaida, AReturnChecksItsOriginKey) {
    // Turns a model 55 key into a model 65 one: the first 20 characters, "65", then the 21 that
    // follow the model, 43 in all. The check digit covers the model, so it is calculated anew
    // below; keeping the old one could make the key fail for the wrong reason.
    const QString nfce = Chave(QStringLiteral("11444777000161"), 9).left(20) + "65" +
                         Chave(QStringLiteral("11444777000161"), 9).mid(22, 21);
    int digito = 0;
    ASSERT_TRUE(dfe::util::CalcularDigitoChaveAcesso(nfce, digito));
    struct Caso {
        const char* tipo;
        QString chave;
        const char* mensagem;
    };
    // With finality D the type decides the rule. "S" is a return to the supplier and refuses the
    // key for its model, 65. "E" is a sales return: its key is well formed and of model 55, but
    // SetUp left no stored note that has it.
    const Caso casos[] = {
        {"S", nfce + QString::number(digito),
         "A devolução ao fornecedor exige a NF-e de compra, modelo 55."},
        {"E", Chave(QStringLiteral("11444777000161"), 9),
         "A chave deve identificar uma NF-e ou NFC-e autorizada e emitida pelo sistema."},
    };
    for (const Caso& caso : casos) {
        auto e = Nova();
        MemoryTable& c = e->Rascunho().FCabecalho;
        c.SetValue("NFS_TIPO", QString::fromLatin1(caso.tipo));
        c.SetValue("NFS_FINALIDADE", QStringLiteral("D"));
        MemoryTable& ref = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
        ref.Insert();
        ref.SetValue("SERIE", 1);
        ref.SetValue("ID_NFSAIDA", 0);
        ref.SetValue("CHAVE", caso.chave);
        ref.Post();
        try {
            // Runs the checks of a save without saving, so the case ends at the refusal and writes
            // nothing.
            e->ValidarNotaNFSaida();
            ADD_FAILURE() << caso.tipo;
        } catch (const EValidacaoNFSaida& erro) {
            EXPECT_EQ(erro.Mensagem(), QString::fromUtf8(caso.mensagem)) << caso.tipo;
            EXPECT_EQ(erro.Aba(), TAbaNFSaida::anNotasReferenciadas);
        }
    }
}

// A note on credit checks its instalments against the total; a cash note drops them.
TEST_F(EdicaoNFSaida, DuplicatesAndCardsAreGeneratedIntoTheDraft) {
    auto e = Nova();
    MemoryTable& c = e->Rascunho().FCabecalho;
    c.SetValue("NFS_APRAZO", QStringLiteral("S"));
    // Generates a single card row that takes the whole total, 100.00. Cutting it to 40.00 below
    // leaves 60.00 uncovered, and a note on credit is then refused.
    e->ProcessarCartao(1, 30, QStringLiteral("NSU1"), QStringLiteral("AUT1"), 3);
    MemoryTable& cartoes = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCartoes);
    ASSERT_EQ(cartoes.RecordCount(), 1);
    EXPECT_EQ(e->PagamentoParcelado().Cartao, M("100"));
    cartoes.First();
    cartoes.Edit();
    cartoes.SetValue("CTC_VALOR", VM("40"));
    cartoes.Post();
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }),
              QString::fromUtf8("ANA, esta nota fiscal esta marcada a prazo e existe divergência "
                                "do total das parcelas."));
    TParcelamentoNFSaida plano{3, 30, QStringLiteral("N"), QStringLiteral("N")};
    // The instalments are generated over what the cards leave open: 100.00 - 40.00 = 60.00, which
    // in three parts gives 20.00 each. Cards and instalments together then match the total and the
    // note can be saved.
    e->GerarDuplicatas(plano, true);
    MemoryTable& d = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnDuplicatas);
    QStringList valores;
    // First and Next both tell whether there is a current row, so the loop also ends at once on an
    // empty table.
    for (bool ha = d.First(); ha; ha = d.Next())
        valores << d.Value("NUMERO_DOCUMENTO").toString() + "=" +
                       d.Value("VALOR").value<Currency>().ToString();
    // The document number is made of the note's number in nine digits and the instalment. A new
    // note has no number yet, hence the zeros.
    EXPECT_EQ(valores.join(' '), "NF000000000/01=20,00 NF000000000/02=20,00 NF000000000/03=20,00");
    EXPECT_TRUE(e->Gravar().has_value());
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDADUPLICATA").toInt(), 3);
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDACARTAO").toInt(), 1);

    // NFS_APRAZO is not set to "S" here, so this is a cash note. The instalments do exist in the
    // draft, as the ASSERT makes sure, and the save discards them: the table still holds only the
    // three of the note before.
    auto avista = Nova();
    avista->GerarDuplicatas(plano, true);
    ASSERT_FALSE(avista->Rascunho().ObterDetalhe(TDetalheNFSaida::dnDuplicatas).IsEmpty());
    EXPECT_TRUE(avista->Gravar().has_value());
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDADUPLICATA").toInt(), 3);
}

// An existing note in situation A can still be edited, and its instalments carry its real number.
// The row has a total but no lines, which shows that the amounts come from the header's total.
TEST_F(EdicaoNFSaida, AStoredNotesDuplicatesCarryItsNumber) {
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_DTSAIDA, "
        "NFS_VLRNOTAFISCAL, NFS_APRAZO) values (1, 123, 'A', 'S', 'N', '55', 41, "
        "'2026-05-02', '2026-05-02', 100, 'S')");
    TEdicaoNFSaida e(false, 123, 1, kHoje);
    // 100.00 in three parts gives 33.33, and the last takes the cent left over: 33.33 + 33.33 +
    // 33.34. The due dates count in steps of 30 days from the issue date, 2026-05-02, not from the
    // current day: 2026-06-01, 2026-07-01 and 2026-07-31.
    e.GerarDuplicatas({3, 30, QStringLiteral("N"), QStringLiteral("N")}, true);
    MemoryTable& d = e.Rascunho().ObterDetalhe(TDetalheNFSaida::dnDuplicatas);
    QStringList valores;
    for (bool ha = d.First(); ha; ha = d.Next())
        valores << d.Value("NUMERO_DOCUMENTO").toString() + "=" +
                       d.Value("VALOR").value<Currency>().ToString() + "@" +
                       d.Value("DT_VENCIMENTO").toDate().toString(Qt::ISODate);
    // 2026-06-01 is a Monday, 2026-07-01 a Wednesday; 2026-07-31 a Friday.
    EXPECT_EQ(valores.join(' '),
              "NF000000123/01=33,33@2026-06-01 NF000000123/02=33,33@2026-07-01 "
              "NF000000123/03=33,34@2026-07-31");
    // Generating instalments leaves the header row in edit, so code that goes on from here must
    // not take it for a row already posted.
    EXPECT_EQ(e.Rascunho().FCabecalho.State(), MemoryTable::RowState::Edit);
    e.LimparDuplicatas();
    EXPECT_TRUE(d.IsEmpty());
}

// The coupon's discount is shared among its lines; a coupon that fails leaves the draft as it
// was; removing a coupon removes exactly its lines.
TEST_F(EdicaoNFSaida, CouponsAreCarriedIntoTheNoteAndRemovedByECFAndCOO) {
    // The typed line of 5.00 stands for what the user had already entered; neither importing nor
    // removing coupons may touch it.
    auto e = Nova({"5"});
    MemoryTable& c = e->Rascunho().FCabecalho;
    // The draft starts as a normal outgoing note, a kind that may not reference coupons. The
    // refusal comes before any line is added, as the list of lines further down confirms.
    EXPECT_EQ(Mensagem([&] {
                  e->ImportarCupons({{501, 1, 10}});
              }),
              QString::fromUtf8("NF-e de saída Normal ou Ajuste não permite referenciar NFC-e, "
                                "CF-e ou NF-e com DANFE Simplificado Tipo 2. Confira a operação "
                                "fiscal."));
    c.SetValue("NFS_TIPO", QStringLiteral("E"));
    QStringList passos;
    // The callback reports progress once for each line carried, in the order of the coupons given
    // and of the items in each.
    e->ImportarCupons({{501, 1, 10}, {503, 1, 12}}, [&](int coo, int item) {
        passos << QStringLiteral("%1/%2").arg(coo).arg(item);
    });
    EXPECT_EQ(passos.join(' '), "10/1 10/2 12/1 12/2 12/3");
    MemoryTable& itens = e->Rascunho().FItens;
    QStringList linhas;
    for (bool ha = itens.First(); ha; ha = itens.Next())
        linhas << QStringLiteral("%1:%2:%3:%4")
                      .arg(itens.Value("NFSI_CUPOM_COO").toInt())
                      .arg(itens.Value("NFSI_IDCFOP").toInt())
                      .arg(itens.Value("NFSI_VLRDESCONTO").value<Currency>().ToString(),
                           itens.Value("NFSI_SN_CSOSN").toString());
    // Coupon 10 shares its 10.00 as 60% and 40%: 6.00 and 4.00. In coupon 12, 33.33 x 10 / 100
    // rounds to 3.33 twice and the last line takes the rest, 3.34, so the shares add up to the
    // discount exactly. The typed line keeps COO 0, its CFOP 5102 and no discount.
    EXPECT_EQ(linhas.join(' '),
              "0:5102:0,00: 10:5929:6,00:102 10:5929:4,00:102 12:5929:3,33:102 "
              "12:5929:3,33:102 12:5929:3,34:102");
    // 5.00 typed, plus 100.00 - 10.00 for each of the two coupons, makes 185.00.
    EXPECT_EQ(Total(*e), M("185"));
    EXPECT_EQ(e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount(), 2);

    // The first line of coupon 502 is good and the second fails, so undoing has to take back a
    // line already added. The counts stay at 6 lines (1 + 2 + 3) and 2 coupons.
    EXPECT_FALSE(Mensagem([&] { e->ImportarCupomNFSaida({502, 1, 11}, false); }).isEmpty());
    EXPECT_EQ(itens.RecordCount(), 6);
    EXPECT_EQ(e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount(), 2);

    // The coupon is identified by ECF and COO, in that order, not by its id. Its lines are found
    // by the same pair, which is why each imported line has to keep the COO it came from.
    e->RemoverCupom(1, 10);
    linhas.clear();
    for (bool ha = itens.First(); ha; ha = itens.Next())
        linhas << QString::number(itens.Value("NFSI_CUPOM_COO").toInt());
    EXPECT_EQ(linhas.join(' '), "0 12 12 12");
    EXPECT_EQ(e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount(), 1);
    // 185.00 less the 90.00 of coupon 10. The removal recalculates the total by itself.
    EXPECT_EQ(Total(*e), M("95"));
}

// The note is still a normal outgoing one, which would be refused for its kind as in the test
// above. Getting the message about the recipient shows that this check comes first.
TEST_F(EdicaoNFSaida, CouponsNeedTheRecipientFirst) {
    auto e = Nova();
    e->Rascunho().FCabecalho.SetValue("NFS_IDCLIENTE", QVariant());
    EXPECT_EQ(Mensagem([&] {
                  e->ImportarCupons({{501, 1, 10}});
              }),
              QString::fromUtf8("Informe o Destinatário da nota antes de continuar!"));
}

// A sales return takes its lines only through the origin's key, in one step with the key; the
// key cannot go while lines hold it.
TEST_F(EdicaoNFSaida, ReturnLinesComeOnlyThroughTheOriginKey) {
    const QString origem = Chave(QStringLiteral("11222333000181"), 900);
    const QString vazia = Chave(QStringLiteral("11222333000181"), 901);
    // Two notes from the company's own CNPJ: 900 receives one line below, while 901 stays without
    // lines and so has nothing to return.
    for (const auto& [numero, chave] : {std::pair{900, origem}, std::pair{901, vazia}})
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_IDTIPODOCUMENTO, NFS_NFE_CHAVE, NFS_IDCLIENTE, NFS_DTEMISSAO) values (1, :N, "
            "'E', 'S', '55', :K, 41, '2026-05-01')",
            {numero, chave});
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
        "NFSI_IDCFOP) values (1, 900, 1, 31, 'UN', 10, 10, 100, 5102)");
    auto e = Nova({});
    MemoryTable& c = e->Rascunho().FCabecalho;
    // The methods starting with Recusa answer with the reason for a refusal; an empty text means
    // the action is allowed.
    EXPECT_TRUE(e->RecusaNovoItem().isEmpty());
    c.SetValue("NFS_TIPO", QStringLiteral("E"));
    c.SetValue("NFS_FINALIDADE", QStringLiteral("D"));
    EXPECT_EQ(e->RecusaNovoItem(),
              QString::fromUtf8(
                  "Inclua os produtos escolhendo a nota de origem em Notas Referenciadas."));
    EXPECT_TRUE(e->RecusaAdicionarReferencia().isEmpty());

    MemoryTable& nfe = e->Rascunho().ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    MemoryTable& itens = e->Rascunho().FItens;
    EXPECT_EQ(
        Mensagem([&] { e->AdicionarNotaOrigemDevolucao(vazia, {}); }),
        QString::fromUtf8("A nota de origem não possui produtos disponíveis para devolução."));
    // Cancelled, or a failure inside the step: neither the key nor a line stays.
    std::vector<TItemOrigemDevolucao> oferecidos;
    // The callback receives the lines that can be returned and fills in those chosen. Returning
    // false cancels the step, and the method then also returns false. The offered lines are copied
    // out to be examined afterwards.
    EXPECT_FALSE(e->AdicionarNotaOrigemDevolucao(origem, [&](const QString&, const auto& i, auto&) {
        oferecidos = i;
        return false;
    }));
    ASSERT_EQ(oferecidos.size(), 1u);
    EXPECT_EQ(oferecidos[0].Quantidade, M("10"));
    // The return after the throw is never reached; it is there so that the lambda's deduced type
    // is bool, as the callback needs.
    EXPECT_EQ(Mensagem([&] {
                  e->AdicionarNotaOrigemDevolucao(origem, [](const QString&, const auto&, auto&) {
                      throw platform::base::EErro(QStringLiteral("falhou"));
                      return true;
                  });
              }),
              QStringLiteral("falhou"));
    // Checked after both the cancelled and the failed attempt. A key left without lines, or lines
    // without their key, would break the link between the return and its origin.
    EXPECT_TRUE(nfe.IsEmpty());
    EXPECT_TRUE(itens.IsEmpty());

    // Takes 3 of the 10 units offered. The chooser supplies the amount too, 3 x 10.00 = 30.00,
    // which becomes the total of the note.
    ASSERT_TRUE(e->AdicionarNotaOrigemDevolucao(origem, [](const QString&, const auto& i, auto& s) {
        TItemSelecionadoDevolucao l;
        l.Origem = i[0];
        l.Quantidade = M("3");
        l.TotalProdutos = M("30");
        s.push_back(l);
        return true;
    }));
    ASSERT_EQ(nfe.RecordCount(), 1);
    nfe.First();
    EXPECT_EQ(nfe.Value("CHAVE").toString(), origem);
    ASSERT_EQ(itens.RecordCount(), 1);
    itens.First();
    EXPECT_EQ(itens.Value("NFSI_IDPRODUTO").toInt(), 31);
    EXPECT_EQ(itens.Value("NFSI_QUANTIDADE").value<Currency>(), M("3"));
    EXPECT_EQ(Total(*e), M("30"));
    EXPECT_EQ(e->RecusaRemoverReferencia(),
              QString::fromUtf8("Remova os itens da devolução antes de remover a referência."));
    // A return holds one origin only, so a second reference is refused while the first is there.
    EXPECT_FALSE(e->RecusaAdicionarReferencia().isEmpty());
    itens.Delete();
    EXPECT_TRUE(e->RecusaRemoverReferencia().isEmpty());
}

// The rows typed in the billing, import and authorised-document grids are checked before they
// are posted; a refused row leaves its table as it was, an accepted one carries the note.
TEST_F(EdicaoNFSaida, TypedRowsAreCheckedBeforeTheyArePosted) {
    using D = TDetalheNFSaida;
    const QDate antes = kHoje.addDays(-1), depois = kHoje.addDays(30);
    struct Caso {
        D detalhe;
        QVariantMap valores;
        const char* mensagem;  // empty: accepted
    };
    // The cases share one draft and run in order, since an accepted row prepares the next refusal:
    // the second NF1/01 is refused as a repeat although its date and value are good. The limits
    // are tried too: the issue date itself is accepted, a value of zero, an addition of 0 and a
    // sequence of 1000 are not.
    const Caso casos[] = {
        {D::dnDuplicatas,
         {{"NUMERO_DOCUMENTO", "NF1/01"}, {"DT_VENCIMENTO", antes}, {"VALOR", VM("10")}},
         "Erro, data não pode ser menor que a data da emissão"},
        {D::dnDuplicatas,
         {{"NUMERO_DOCUMENTO", "NF1/01"}, {"DT_VENCIMENTO", depois}, {"VALOR", VM("0")}},
         "Erro, valor não é válido."},
        {D::dnDuplicatas,
         {{"NUMERO_DOCUMENTO", "NF1/01"}, {"DT_VENCIMENTO", kHoje}, {"VALOR", VM("10")}},
         ""},
        {D::dnDuplicatas,
         {{"NUMERO_DOCUMENTO", "NF1/01"}, {"DT_VENCIMENTO", depois}, {"VALOR", VM("5")}},
         "Este registro já foi informado na nota."},
        {D::dnCartoes,
         {{"CTC_PARCNUMERO", 1}, {"CTC_DTVENCIMENTO", antes}, {"CTC_VALOR", VM("5")}},
         "Erro, data não pode ser menor que a data da emissão"},
        {D::dnCheques,
         {{"CHR_IDBANCO", 1},
          {"CHR_AGENCIA", "0001"},
          {"CHR_CONTA", "123"},
          {"CHR_NUMCHEQUE", "9"},
          {"CHR_DTVENCIMENTO", antes},
          {"CHR_VALOR", VM("5")}},
         "Erro, data não pode ser menor que a data da emissão"},
        {D::dnCheques,
         {{"CHR_IDBANCO", 1},
          {"CHR_AGENCIA", "0001"},
          {"CHR_CONTA", ""},
          {"CHR_NUMCHEQUE", "9"},
          {"CHR_DTVENCIMENTO", depois},
          {"CHR_VALOR", VM("5")}},
         "Informe o banco, a agência, a conta e o número do cheque."},
        {D::dnCheques,
         {{"CHR_IDBANCO", 1},
          {"CHR_AGENCIA", "0001"},
          {"CHR_CONTA", "123"},
          {"CHR_NUMCHEQUE", "9"},
          {"CHR_DTVENCIMENTO", depois},
          {"CHR_VALOR", VM("5")}},
         ""},
        {D::dnAdicoesDI,
         {{"NUMERO_ADICAO", 0}, {"SEQUENCIAL", 1}},
         "O número da adição deve estar entre 1 e 999."},
        {D::dnAdicoesDI,
         {{"NUMERO_ADICAO", 1}, {"SEQUENCIAL", 1000}},
         "O sequencial da adição deve estar entre 1 e 999."},
        {D::dnAdicoesDI,
         {{"NUMERO_ADICAO", 1}, {"SEQUENCIAL", 1}, {"CODIGO_FABRICANTE", "FAB"}},
         ""},
        {D::dnAdicoesDI,
         {{"NUMERO_ADICAO", 1}, {"SEQUENCIAL", 1}},
         "Este registro já foi informado na nota."},
        {D::dnDocumentosAutorizados, {{"CPF_CNPJ", "111.444.777-35"}}, ""},
        {D::dnDocumentosAutorizados,
         {{"CPF_CNPJ", "11144477735"}},
         "Este registro já foi informado na nota."},
    };
    auto e = Nova();
    for (const Caso& caso : casos) {
        MemoryTable& t = e->Rascunho().ObterDetalhe(caso.detalhe);
        const int antesDoCaso = t.RecordCount();
        // An index of -1 inserts a row; zero or more changes the row at that position.
        const QString m = Mensagem([&] { e->GravarLinhaDetalhe(caso.detalhe, -1, caso.valores); });
        EXPECT_EQ(m, QString::fromUtf8(caso.mensagem))
            << caso.valores.keys().join(',').toStdString();
        EXPECT_EQ(t.RecordCount(), antesDoCaso + (m.isEmpty() ? 1 : 0));
        // A refused row must not stay open in the table, where a later Post would let it in
        // unchecked.
        EXPECT_EQ(t.State(), MemoryTable::RowState::Browse);
    }
    MemoryTable& autorizados = e->Rascunho().ObterDetalhe(D::dnDocumentosAutorizados);
    autorizados.First();
    // The number was typed with its points and dash and is stored as digits only. This is what
    // lets the plain form in the last case be recognised as a repeat.
    EXPECT_EQ(autorizados.Value("CPF_CNPJ").toString(), QStringLiteral("11144477735"));
    EXPECT_FALSE(
        Mensagem([&] {
            // The last two digits are 00 instead of 35, so the number is not a repeat of the
            // stored one and is refused for being invalid.
            e->GravarLinhaDetalhe(D::dnDocumentosAutorizados, -1, {{"CPF_CNPJ", "11144477700"}});
        }).isEmpty());
    // A changed row is checked as well and keeps its values when refused.
    MemoryTable& duplicatas = e->Rascunho().ObterDetalhe(D::dnDuplicatas);
    // Only the fields given are replaced; the document number and due date stay as they were, and
    // the row is not taken for a repeat of itself.
    EXPECT_EQ(Mensagem([&] {
                  e->GravarLinhaDetalhe(D::dnDuplicatas, 0, {{"VALOR", VM("-1")}});
              }),
              QString::fromUtf8("Erro, valor não é válido."));
    // Value reads the current row, so the table is put on the changed row before its value is
    // looked at.
    duplicatas.MoveTo(0);
    EXPECT_EQ(duplicatas.Value("VALOR").value<Currency>(), M("10"));
    e->GravarLinhaDetalhe(D::dnDuplicatas, 0, {{"VALOR", VM("100")}});
    // Counts the instalments alone: the cheque of 5.00 accepted above is not part of this sum.
    EXPECT_EQ(e->PagamentoParcelado().Crediario, M("100"));
    e->RemoverLinhaDetalhe(D::dnAdicoesDI, 0);
    EXPECT_TRUE(e->Rascunho().ObterDetalhe(D::dnAdicoesDI).IsEmpty());
}

// A typed reference runs the row check before it is posted: the key's composition, a repeated
// key, the kind beside the references present and a complementary note's issuer.
TEST_F(EdicaoNFSaida, ATypedReferenceIsCheckedBeforeItIsPosted) {
    using D = TDetalheNFSaida;
    const QString outra = Chave(QStringLiteral("11444777000161"), 5);
    const QString propria = Chave(QStringLiteral("11222333000181"), 6);
    const QString digitoErrado =
        outra.left(43) + QString::number((outra.right(1).toInt() + 1) % 10);
    struct Caso {
        const char* finalidade;
        D detalhe;
        QVariantMap valores;
        const char* mensagem;
    };
    // Cases with the same finality must stay together, because they build on one draft. The same
    // foreign key is accepted by the normal note and refused by the complementary one, which takes
    // a key of its own issuer and then no second reference at all.
    const Caso casos[] = {
        {"N",
         D::dnNotasReferenciadas,
         {{"CHAVE", outra.left(40)}},
         "Informe uma chave de acesso com exatamente 44 dígitos."},
        {"N",
         D::dnNotasReferenciadas,
         {{"CHAVE", digitoErrado}},
         "Chave de acesso inválida. Confira a composição e o dígito verificador."},
        {"N", D::dnNotasReferenciadas, {{"CHAVE", outra}}, ""},
        {"N",
         D::dnNotasReferenciadas,
         {{"CHAVE", outra}},
         "Esta chave já foi referenciada na nota."},
        {"N",
         D::dnReferenciasManuais,
         {{"SERIE", 1}, {"NUMERO", 0}, {"UF", "SP"}},
         "Informe a série e o número da nota referenciada."},
        {"N",
         D::dnReferenciasManuais,
         {{"SERIE", 1}, {"NUMERO", 7}, {"UF", "SP"}},
         "O fluxo atual não permite referência a nota em papel modelo 1."},
        {"C",
         D::dnNotasReferenciadas,
         {{"CHAVE", outra}},
         "A nota complementar deve referenciar documento do mesmo emitente."},
        {"C", D::dnNotasReferenciadas, {{"CHAVE", propria}}, ""},
        {"C",
         D::dnNotasReferenciadas,
         {{"CHAVE", Chave(QStringLiteral("11222333000181"), 7)}},
         "Esta finalidade permite somente um documento referenciado. Remova a referência atual "
         "antes de escolher outra."},
    };
    std::unique_ptr<TEdicaoNFSaida> e;
    const char* finalidade = "";
    for (const Caso& caso : casos) {
        // Compared as text, because comparing the two char pointers would compare addresses. A
        // change of finality starts a new draft, without the references of the previous group.
        if (QString::fromLatin1(caso.finalidade) != QString::fromLatin1(finalidade)) {
            e = Nova();
            finalidade = caso.finalidade;
            e->Rascunho().FCabecalho.SetValue("NFS_FINALIDADE", QString::fromLatin1(finalidade));
        }
        MemoryTable& t = e->Rascunho().ObterDetalhe(caso.detalhe);
        const int antes = t.RecordCount();
        const QString m = Mensagem([&] { e->GravarLinhaDetalhe(caso.detalhe, -1, caso.valores); });
        EXPECT_EQ(m, QString::fromUtf8(caso.mensagem)) << caso.finalidade;
        EXPECT_EQ(t.RecordCount(), antes + (m.isEmpty() ? 1 : 0));
    }
    // A key shown with the blanks of its groups is stored as digits; changing the one row of a
    // complementary note does not count it twice.
    e->GravarLinhaDetalhe(D::dnNotasReferenciadas, 0,
                          {{"CHAVE", propria.left(4) + QStringLiteral(" ") + propria.mid(4)}});
    EXPECT_EQ(e->Rascunho().ObterDetalhe(D::dnNotasReferenciadas).Value("CHAVE").toString(),
              propria);
    // The key being typed.
    EXPECT_EQ(e->ValidarChaveDigitada(digitoErrado),
              QString::fromUtf8(
                  "Chave de acesso inválida. Confira a composição e o dígito verificador."));
    // The note in hand is complementary and this key belongs to another issuer, yet it passes:
    // checking while typing looks at the key alone, and the rules of the note apply when the row
    // is recorded.
    EXPECT_EQ(e->ValidarChaveDigitada(outra), QString());
}

// A typed key keeps only the key's characters: the ASCII digits and letters, small ones
// raised; separators and any other mark (a non-ASCII one too) are dropped, not counted.
TEST_F(EdicaoNFSaida, ATypedKeyKeepsOnlyTheKeyCharacters) {
    const QString numerica = Chave(QStringLiteral("11444777000161"), 9);
    // A CNPJ may contain letters, so the key may too, and its check digit is calculated over them.
    // Typing it in small letters must give the same key.
    const QString alfanumerica = Chave(QStringLiteral("12ABC34501DE35"), 10);
    struct Caso {
        QString digitada;
        const char* mensagem;  // empty: accepted
    };
    // The second and third cases mix in marks that Unicode classes as letter or number, and the
    // full-width 5 (U+FF15) even counts as a digit for QChar. Only ASCII is kept, so the last key
    // is left with 43 characters and fails on its length.
    const Caso casos[] = {
        {numerica.left(4) + QStringLiteral(" ") + numerica.mid(4, 20) + QStringLiteral(".") +
             numerica.mid(24),
         ""},
        {alfanumerica.toLower(), ""},
        {numerica.left(22) + QString::fromUtf8("º²") + numerica.mid(22), ""},
        {numerica.left(43) + QChar(0xFF15),
         "Informe uma chave de acesso com exatamente 44 dígitos."},
    };
    auto e = Nova();
    for (const Caso& caso : casos)
        EXPECT_EQ(e->ValidarChaveDigitada(caso.digitada), QString::fromUtf8(caso.mensagem))
            << caso.digitada.toStdString();
}

// A commit whose answer is lost leaves Save disabled for good.
TEST(EdicaoNFSaidaServidor, AnIndeterminateSaveDisablesSaveForGood) {
    // The embedded database has no TCP link to cut, so this test needs a real server and is
    // skipped without one.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Registered under another name than the editor's, which leaves that one free for the path
    // through the relay. This is a plain TEST, so the client and the tax rule of the fixture have
    // to be created here again.
    teste::BancoNotas banco(testsupport::BancoTeste::Modo::Servidor, "EdicaoServidor");
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (41, "
        "'CLIENTE', '123')");
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_CBS) values ('000001', 'REGRA', '2026-01-01', '000', 0.9)");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // A copy of the parameters with only the port changed: the editor reaches the same database,
    // but through the relay, while the test's own connection goes straight to the server.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao(framework::kDefinicaoConexao, via);
    TEdicaoNFSaida e(true, 0, 1, kHoje);
    e.Rascunho().FCabecalho.SetValue("NFS_IDCLIENTE", 41);
    e.Rascunho().IniciarItem(5102);
    e.Rascunho().FItens.SetValue("NFSI_VLRTOTAL", VM("10"));
    e.Rascunho().FItens.SetValue("CCLASSTRIB", QStringLiteral("000001"));
    e.Rascunho().FItens.Post();
    // The hook runs right before the commit. Arming the relay any earlier would cut the link
    // during the inserts, which would be an ordinary failure and not a commit of unknown outcome.
    DefinirAntesDeConfirmarGravacaoNFSaida([&relay] { relay.Armar(); });
    bool indeterminada = false;
    try {
        // Only the indeterminate error is caught. Any other exception leaves the test body and is
        // reported by gtest as a failure.
        e.Gravar();
    } catch (const EGravacaoNFSaidaIndeterminada&) {
        indeterminada = true;
    }
    // The hook outlives the editor and holds a reference to the local relay, so it is cleared
    // before the relay goes out of scope.
    DefinirAntesDeConfirmarGravacaoNFSaida({});
    EXPECT_TRUE(indeterminada);
    EXPECT_TRUE(e.Indeterminada());
    EXPECT_FALSE(e.SalvarHabilitado());
    // The outcome is unknown, so the editor does not claim that a note was recorded. It refuses
    // another save as well, since the first may have reached the database and repeating it could
    // record the note twice.
    EXPECT_FALSE(e.HouveCadastro());
    EXPECT_EQ(Mensagem([&] { e.Gravar(); }),
              QString::fromUtf8("Confira a situação da nota antes de gravar."));
}

}  // namespace
}  // namespace invoicing
