/*
 * Runs the customer list, the birthday filter and the record cards against a real database and
 * compares the rows, the messages and the printed texts. Queries are called directly for filters
 * and rules, then the two windows are driven through their controls and GerarClick to check what
 * reaches the page. Each test inserts its own customers and narrows the query to them by group,
 * remark or code interval. The shared fixture holds the company row, the list query and the open
 * window, which must be gone before the base fixture is torn down.
 */
#include "registrations/customers/ui/frm_rel_cliente.h"

#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/testing/janelas_clientes_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace registrations {
namespace {

using O = TOrdemRelatorioCliente;

// Helpers are static and write through the base fixture's database handle, so they work only after
// the base SetUp has run.
class RelatorioClientesTest : public teste::JanelasClientesTest {
protected:
    // The base SetUp comes first because the insert needs its database. The company row supplies
    // the heading later expected on paper: street, number and complement are joined into "AV
    // BRASIL 100 SALA 2".
    void SetUp() override {
        teste::JanelasClientesTest::SetUp();
        banco->Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
            "EMP_COMPLEMENTO) values (1, 'LOJA MODELO', 'AV BRASIL', '100', 'SALA 2')");
    }
    // The window is destroyed before the base fixture is torn down, so it never outlives what the
    // base set up for it.
    void TearDown() override {
        aba.reset();
        teste::JanelasClientesTest::TearDown();
    }
    static int Grupo(const QString& descricao) {
        // The id is drawn from the generator before the insert, so it can be returned without
        // reading the row back.
        const int id =
            banco->Scalar("select gen_id(GEN_TB_CLIENTE_GRUPO_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (:I, :D)",
                    {id, descricao});
        return id;
    }
    // A customer with its group, birth date, registration date, remarks and last sale.
    static int Pessoa(const QString& nome, const QVariant& grupo, const QDate& nascimento,
                      const QDate& cadastro, const QString& observacao, const QDate& compra = {}) {
        // Everyone gets the same document number, so tests must tell customers apart by name or
        // code. It prints as 529.982.247-25.
        const int c = Cliente(nome, "52998224725");
        // An invalid birth date is stored as null, not as an empty date. The registration is
        // stored with the time 15:30, so a filter ending on that same day finds the customer only
        // if it covers the whole day.
        banco->Exec(
            "update TBCLIENTE set CLI_IDGRUPO = :G, CLI_DTNASCIMENTO = :N, CLI_DTCADASTRO = :D, "
            "CLI_OBSERVACAO = :O where CLI_IDCLIENTE = :C",
            {grupo, nascimento.isValid() ? QVariant(nascimento) : QVariant(),
             QDateTime(cadastro, QTime(15, 30)), observacao, c});
        // Without a purchase date no sale is written, which gives a customer who has never bought.
        if (compra.isValid()) {
            const int v =
                banco->Scalar("select gen_id(GEN_TBVENDA_ID, 1) from RDB$DATABASE").toInt();
            // With a purchase on 15/01/2026 this finished sale is dated that day at 10:00, and the
            // open one below falls on 20/01/2026. A query that ignored VEN_SITUACAO would report
            // the 20th.
            banco->Exec(
                "insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_DATA, VEN_SITUACAO) values "
                "(:V, :C, :D, 'F')",
                {v, c, QDateTime(compra, QTime(10, 0))});
            // A sale not finished later on does not count.
            banco->Exec(
                "insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_DATA, VEN_SITUACAO) values "
                "(:V, :C, :D, 'A')",
                {v + 100000, c, QDateTime(compra.addDays(5), QTime(10, 0))});
        }
        return c;
    }
    static QStringList Nomes(const TDadosRelatorioCliente& d) {
        QStringList r;
        for (const auto& l : d.Clientes)
            r << l.Nome;
        return r;
    }
    // Collects the items of every page in page order, so positions in the list can stand for print
    // order. The page count is passed to With before comparing, as the footer "Página 1 de 1"
    // includes the total.
    static QStringList Textos(const platform::report::PreparedReport& r) {
        QStringList t;
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.Page(p).items)
                t << item.text.With(r.PageCount());
        return t;
    }
    TConsultaRelatorioClienteFireDAC consulta{framework::kDefinicaoConexao};
    // Owns whichever report window the test opens; the base type lets both windows share it.
    std::unique_ptr<framework::TfrmBasicaRelatorioAba> aba;
};

TEST_F(RelatorioClientesTest, TheFiltersAreCheckedAndEachNarrowsTheList) {
    const int vip = Grupo("VIP FILTROS");
    // BETA is created before ALFA so that code order and name order differ and the sorting cases
    // can tell them apart.
    const int b = Pessoa("BETA", vip, QDate(1990, 11, 3), QDate(2025, 6, 10), "PAGA EM DIA",
                         QDate(2026, 1, 15));
    const int a = Pessoa("ALFA", vip, QDate(1985, 2, 20), QDate(2025, 3, 1), "CLIENTE ANTIGO",
                         QDate(2025, 12, 1));
    // CARLA has neither birth date nor sale, to show how missing values are filtered and sorted.
    const int c = Pessoa("CARLA", vip, QDate(), QDate(2025, 9, 9), "", QDate());
    // An empty erro means the query must succeed and return esperados in exactly that order;
    // otherwise the message must match and esperados is not looked at.
    struct Caso {
        const char* nome;
        TFiltroRelatorioCliente filtro;
        QString erro;
        QStringList esperados;
    };
    // The group is set first, which keeps other customers in the database out of the results, and
    // a case can still replace it, as "another group" does.
    const auto filtro = [](auto ajuste) {
        TFiltroRelatorioCliente f;
        f.Grupo = QStringLiteral("VIP FILTROS");
        ajuste(f);
        return f;
    };
    // Month intervals do not wrap around the year: 11 to 2 is refused, although both BETA
    // (November) and ALFA (February) would fit. Intervals include both ends: 15/01 to 15/01 finds
    // the sale made at 10:00. Cases that leave TipoData alone filter on the last purchase.
    const Caso casos[] = {
        {"birthdays November to February",
         filtro([](auto& f) { f.Aniversariantes = true, f.MesInicial = 11, f.MesFinal = 2; }),
         "O mês inicial deve ser menor ou igual ao mês final.",
         {}},
        {"birthdays without an initial month",
         filtro([](auto& f) { f.Aniversariantes = true, f.MesFinal = 2; }),
         "Informe o mês inicial.",
         {}},
        {"birthdays without a final month",
         filtro([](auto& f) { f.Aniversariantes = true, f.MesInicial = 2; }),
         "Informe o mês final.",
         {}},
        {"birthdays January to February",
         filtro([](auto& f) { f.Aniversariantes = true, f.MesInicial = 1, f.MesFinal = 2; }),
         {},
         {"ALFA"}},
        {"only a final date",
         filtro([](auto& f) { f.DataFinal = QDate(2026, 1, 1); }),
         "Informe a data inicial.",
         {}},
        {"only an initial date",
         filtro([](auto& f) { f.DataInicial = QDate(2026, 1, 1); }),
         "Informe a data final.",
         {}},
        {"dates inverted",
         filtro(
             [](auto& f) { f.DataInicial = QDate(2026, 2, 1), f.DataFinal = QDate(2026, 1, 1); }),
         "A data inicial deve ser menor ou igual à data final.",
         {}},
        {"no date, no period", filtro([](auto&) {}), {}, {"ALFA", "BETA", "CARLA"}},
        {"last purchase in January, a finished sale only",
         filtro(
             [](auto& f) { f.DataInicial = QDate(2026, 1, 15), f.DataFinal = QDate(2026, 1, 15); }),
         {},
         {"BETA"}},
        {"registration day with its time",
         filtro([](auto& f) {
             // ALFA registered on the first day and BETA on the last, at 15:30, so both ends are
             // tested; CARLA, in September, stays out.
             f.TipoData = TDataRelatorioCliente::dcCadastro;
             f.DataInicial = QDate(2025, 3, 1), f.DataFinal = QDate(2025, 6, 10);
         }),
         {},
         {"ALFA", "BETA"}},
        {"remarks anywhere",
         filtro([](auto& f) { f.Observacao = QStringLiteral("EM D"); }),
         {},
         {"BETA"}},
        {"another group",
         filtro([](auto& f) { f.Grupo = QStringLiteral("SEM NINGUEM"); }),
         "Nenhum cliente encontrado para os filtros informados.",
         {}},
        {"by code", filtro([](auto& f) { f.Ordem = O::ocCodigo; }), {}, {"BETA", "ALFA", "CARLA"}},
        {"by registration",
         filtro([](auto& f) { f.Ordem = O::ocCadastro; }),
         {},
         {"ALFA", "BETA", "CARLA"}},
        {"by last purchase (none first)",
         filtro([](auto& f) { f.Ordem = O::ocUltimaCompra; }),
         {},
         {"CARLA", "ALFA", "BETA"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Both wrong outcomes fail: a result where a message was expected trips the isEmpty check,
        // and an unexpected error is compared with an empty text.
        try {
            const TDadosRelatorioCliente d = ConsultarRelatorioClientes(consulta, k.filtro);
            EXPECT_TRUE(k.erro.isEmpty());
            EXPECT_EQ(Nomes(d), k.esperados);
            EXPECT_EQ(d.Empresa.RazaoSocial, "LOJA MODELO");
        } catch (const ERelatorioCliente& e) {
            EXPECT_EQ(e.Mensagem(), k.erro);
        }
    }
    // Confirms that codes rise in order of creation, which the expected result of "by code" relies
    // on.
    EXPECT_LT(b, a);
    EXPECT_LT(a, c);
    // Without an explicit order the list goes by name, so index 0 is ALFA. Her last purchase is
    // 01/12/2025, not the open sale of 06/12/2025.
    const auto d = ConsultarRelatorioClientes(consulta, filtro([](auto&) {}));
    EXPECT_EQ(d.Clientes[0].UltimaCompra, QDate(2025, 12, 1));
    EXPECT_EQ(d.Clientes[0].Grupo, "VIP FILTROS");
    EXPECT_EQ(d.Clientes[0].Cadastro, QDate(2025, 3, 1));
    EXPECT_TRUE(consulta.ListarGrupos().contains("VIP FILTROS"));
}

TEST_F(RelatorioClientesTest, GroupedListPrintsNoGroupFirstWithTheTitleAndExportsToPdf) {
    const int ouro = Grupo("OURO AGRUPADO");
    // ZECA goes in before ANA, so finding ANA first on paper proves sorting by name within the
    // group. The shared remark is what isolates these three customers.
    Pessoa("ZECA", ouro, QDate(), QDate(2025, 1, 1), "MARCA AGRUPADO");
    Pessoa("ANA", ouro, QDate(), QDate(2025, 1, 1), "MARCA AGRUPADO");
    const int sem = Pessoa("SEM GRUPO", QVariant(), QDate(), QDate(2025, 1, 1), "MARCA AGRUPADO");
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '3133334444', "
        "'R')",
        {sem});
    // The raw pointer keeps access to the window's own controls, while aba takes ownership at
    // once.
    auto* rel = new TfrmRelCliente();
    aba.reset(rel);
    EXPECT_EQ(rel->cbOrdem->currentText(), "Nome");
    EXPECT_EQ(rel->cbTipoData->currentText(), "Data da última compra");
    EXPECT_EQ(rel->cbGrupo->currentText(), "Todos os grupos");
    EXPECT_FALSE(rel->cbMesInicial->isEnabled());
    // The birthday box enables the months and changes the caption of the grouping box; unchecking
    // it below restores the caption.
    rel->chkAniversariantes->setChecked(true);
    EXPECT_TRUE(rel->cbMesInicial->isEnabled());
    EXPECT_EQ(rel->chkAgrupar->text(), "Ordenar por grupo de clientes");
    rel->chkAniversariantes->setChecked(false);
    EXPECT_EQ(rel->chkAgrupar->text(), "Agrupar por grupo de clientes");
    // The surrounding blanks must be trimmed, since the title expected below carries the remark
    // without them.
    rel->edObservacao->setText("  MARCA AGRUPADO ");
    rel->chkAgrupar->setChecked(true);
    rel->SetPodeExportar(true);
    rel->resize(1366, 768);
    rel->show();
    rel->GerarClick();
    // Problems in GerarClick surface as dialogs, so none may have been shown; their texts are
    // printed on failure. This and the next check are assertions because the model is dereferenced
    // afterwards.
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    ASSERT_TRUE(rel->Modelo() && rel->Modelo()->Preparado);
    EXPECT_EQ(rel->Modelo()->Dados.variables.value("MostrarGrupo"), "S");
    EXPECT_EQ(rel->Modelo()->Dados.variables.value("NomeArquivo"), "Clientes");
    const QStringList t = Textos(*rel->Modelo()->Preparado);
    const QString titulo = "Relatório de Clientes, Observação contendo: MARCA AGRUPADO";
    EXPECT_TRUE(t.contains(titulo));
    // The match is on a whole printed item, not a part of it: "Clientes" must stand alone and is
    // not satisfied by the title.
    for (const char* c : {"Código", "Nome do Cliente", "CPF / CNPJ", "Telefone", "Ult.Compra",
                          "Cadastro", "LOJA MODELO", "AV BRASIL 100 SALA 2", "529.982.247-25",
                          "(31) 3333.4444", "01/01/2025", "Clientes", "Página 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    // Customers without a group come first under their own heading, then the group by name.
    const qsizetype nenhum = t.indexOf("NENHUM GRUPO INFORMADO");
    const qsizetype ouroTitulo = t.indexOf("OURO AGRUPADO");
    // indexOf gives -1 for a missing text, so both headings are proved present before their
    // positions are used for the order.
    ASSERT_GE(nenhum, 0);
    ASSERT_GT(ouroTitulo, nenhum);
    EXPECT_LT(t.indexOf("SEM GRUPO"), ouroTitulo);
    EXPECT_LT(ouroTitulo, t.indexOf("ANA"));
    EXPECT_LT(t.indexOf("ANA"), t.indexOf("ZECA"));
    // The code is printed with at least five digits, padded with zeros: 42 appears as 00042.
    EXPECT_TRUE(t.contains(QString("%1").arg(sem, 5, 10, QLatin1Char('0'))));

    QTemporaryDir pasta;
    ASSERT_TRUE(rel->ExportarPDF(pasta.filePath("clientes.pdf")));
    const QString pdf = platform::report::testing::PdfText(pasta.filePath("clientes.pdf"));
    EXPECT_TRUE(pdf.contains("NENHUM GRUPO INFORMADO"));
    EXPECT_TRUE(pdf.contains("ZECA"));

    // Ungrouped, no group heading is printed.
    rel->chkAgrupar->setChecked(false);
    // The report is generated again and the model fetched anew, so the checks see the ungrouped
    // result.
    rel->GerarClick();
    EXPECT_EQ(rel->Modelo()->Dados.variables.value("MostrarGrupo"), "N");
    EXPECT_FALSE(Textos(*rel->Modelo()->Preparado).contains("NENHUM GRUPO INFORMADO"));
}

TEST_F(RelatorioClientesTest, RecordCardsIntervalSituationFirstPhoneAndLayout) {
    TConsultaRelatorioFichaClienteFireDAC fichas(framework::kDefinicaoConexao);
    struct Caso {
        TFiltroRelatorioFichaCliente f;
        QString erro;
    };
    // The filter holds the interval switch, the first code and the last code. Zero counts as not
    // informed, so 0 to 5 lacks its start and 5 to 0 its end, rather than being an inverted range.
    for (const Caso& k : {Caso{{true, 0, 5}, "Informe o código inicial."},
                          Caso{{true, 5, 0}, "Informe o código final."},
                          Caso{{true, 6, 5},
                               "O código inicial deve ser menor ou igual ao código "
                               "final."}}) {
        try {
            ConsultarRelatorioFicha(fichas, k.f);
            ADD_FAILURE() << k.erro.toStdString();
        } catch (const ERelatorioCliente& e) {
            EXPECT_EQ(e.Mensagem(), k.erro);
        }
    }
    // "Lx" shows that text after the first letter does not prevent a match. "S" and an empty code
    // give no text.
    for (const auto& [codigo, texto] :
         {std::pair{"B", "Bloqueado"}, std::pair{"L", "Liberado"}, std::pair{"S", ""},
          std::pair{"", ""}, std::pair{"Lx", "Liberado"}})
        EXPECT_EQ(DescricaoSituacaoCliente(codigo), QString::fromUtf8(texto)) << codigo;
    for (const auto& [codigo, texto] :
         {std::pair{"S", "Solteiro"}, std::pair{"C", "Casado"}, std::pair{"D", "Desquitado"},
          std::pair{"V", "Viúvo"}, std::pair{"O", "Outros"}, std::pair{"X", ""}})
        EXPECT_EQ(DescricaoEstadoCivil(codigo), QString::fromUtf8(texto)) << codigo;

    const int negativado = Cliente("NEGATIVADO", "52998224725");
    // The raw values are chosen to show formatting on the card: 30110012 prints as 30.110-012 and
    // 1500 as 1.500,00.
    banco->Exec(
        "update TBCLIENTE set CLI_SITUACAO = 'S', CLI_INSCESTRG = '0623079040081', CLI_ENDCEP = "
        "'30110012', CLI_VLRLIMITE = 1500 where CLI_IDCLIENTE = :C",
        {negativado});
    banco->Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO) values (:C, '3133334444', "
        "'R')",
        {negativado});
    const int semFone = Cliente("SEM FONE");
    // The two customers are created one after the other, so the interval between their codes holds
    // just them.
    const auto d = ConsultarRelatorioFicha(fichas, {true, negativado, semFone});
    ASSERT_EQ(d.Clientes.size(), 2);
    EXPECT_EQ(d.RazaoSocial, "LOJA MODELO");
    // Each card is picked by its code, so the checks do not depend on the order in which the query
    // returns them.
    const auto& n = d.Clientes[d.Clientes[0].Codigo.toInt() == negativado ? 0 : 1];
    const auto& s = d.Clientes[d.Clientes[0].Codigo.toInt() == negativado ? 1 : 0];
    EXPECT_EQ(n.Situacao, "") << "a blacklisted customer has no situation text";
    EXPECT_EQ(n.Telefone.toString(), "3133334444");
    EXPECT_EQ(n.DocumentoFormatado, "529.982.247-25");
    EXPECT_FALSE(n.InscricaoFormatada.isEmpty());
    // A customer without a phone row still gets a card, with a null phone.
    EXPECT_TRUE(s.Telefone.isNull());
    EXPECT_TRUE(s.Nascimento.isNull());
    EXPECT_EQ(s.Situacao, "Liberado");

    auto* rel = new TfrmRelClienteFicha();
    aba.reset(rel);
    EXPECT_FALSE(rel->edCodigoInicial->isEnabled());
    rel->ckIntervalo->setChecked(true);
    // The same code at both ends is a valid interval and selects one customer, which keeps the
    // report at one page.
    rel->edCodigoInicial->setText(QString::number(negativado));
    rel->edCodigoFinal->setText(QString::number(negativado));
    rel->SetPodeExportar(true);
    rel->show();
    rel->GerarClick();
    ASSERT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    const QStringList t = Textos(*rel->Modelo()->Preparado);
    // The card writes the phone as (0xx31) 3333.4444, unlike the list, which prints the same
    // number as (31) 3333.4444.
    for (const char* c :
         {"Ficha de Cliente", "Dados Pessoais", "Código :", "CPF / CNPJ :", "529.982.247-25",
          "RG / Insc.Estadual :", "CEP :", "30.110-012", "Telefone :", "(0xx31) 3333.4444",
          "Situação :", "Estado Civil :", "Solteiro", "Limite Crédito :", "1.500,00",
          "Local de Trabalho", "Observações", "RelClienteFicha", "Página 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
    rel->ckIntervalo->setChecked(false);
    EXPECT_TRUE(rel->edCodigoInicial->text().isEmpty());
    EXPECT_TRUE(rel->edCodigoFinal->text().isEmpty());
}

}  // namespace
}  // namespace registrations
