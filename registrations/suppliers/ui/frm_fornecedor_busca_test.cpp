/*
 * Exercises the supplier search, the street search and the supplier report through their real
 * windows, with the fixture supplying database rows, canned service replies and a recorder of the
 * dialogs shown. Suppliers are inserted through the fixture, and windows are driven by their
 * buttons or by direct calls. Since exibidor accumulates dialogs, the tests clear it before steps
 * that count them. The report is checked twice, first from fixed data and then from database rows.
 */
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include "platform/db/connection_definitions.h"
#include "platform/report/prepared_report.h"
#include "registrations/suppliers/testing/janelas_fornecedores_teste.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"
#include "registrations/suppliers/ui/frm_rel_fornecedor.h"
#include "testsupport/janela_modal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace registrations {
namespace {

using BuscaFornecedorTest = teste::JanelasFornecedoresTest;

// The streets come in reverse alphabetical order so that sorting by street is visible. The second
// row's "ibge" is not a number, and the search must still list that row.
constexpr const char* kDuasRuas = R"([
  {"cep": "01001-000", "logradouro": "Rua São João", "complemento": "", "bairro": "Sé",
   "localidade": "São Paulo", "uf": "SP", "ibge": "3550308"},
  {"cep": "01002-000", "logradouro": "Avenida São João", "complemento": "",
   "bairro": "República", "localidade": "São Paulo", "uf": "SP", "ibge": "x"}])";

// Reads by row index, so the table's current record does not move.
QStringList Codigos(const platform::db::MemoryTable& t) {
    QStringList r;
    for (int i = 0; i < t.RecordCount(); ++i)
        r << t.ValueAt(i, t.FieldIndex("FOR_IDFORNECEDOR")).toString();
    return r;
}

TEST_F(BuscaFornecedorTest, SearchTermsFindCodesNamesAndMaskedDocuments) {
    const int cnpj = Fornecedor("ATACADO DOCUMENTO", "11222333000181", "MG", "0623079040081");
    const int codigo = Fornecedor("BUSCA POR CODIGO");
    // This name contains the previous supplier's code: if that code were 12, the name would be
    // LOJA 12 E FILHOS. One numeric term must then find a supplier by code and another by name.
    const int nome = Fornecedor(QStringLiteral("LOJA %1 E FILHOS").arg(codigo));
    Fornecedor("OUTRO QUALQUER");
    TfrmFornecedorBusca busca;
    busca.Conectar(framework::kDefinicaoConexao);
    // The document was stored as bare digits, so the typed mask must not prevent the match.
    busca.Filtrar("11.222.333/0001-81");
    EXPECT_EQ(Codigos(busca.Dados), QStringList({QString::number(cnpj)}));
    busca.Dados.First();
    EXPECT_EQ(busca.Dados.Value("FOR_CNPJCPF").toString(), "11.222.333/0001-81");
    EXPECT_EQ(busca.Dados.Value("FOR_INSCESTRG").toString(), "062.307.904/0081");

    busca.Filtrar(QString::number(codigo));
    QStringList esperado{QString::number(codigo), QString::number(nome)};
    EXPECT_EQ(Codigos(busca.Dados), esperado);

    // A lower-case word from the end of ATACADO DOCUMENTO shows that the match ignores case and is
    // not tied to the start of the name.
    busca.Filtrar("documento");
    EXPECT_EQ(Codigos(busca.Dados), QStringList({QString::number(cnpj)})) << "containing";

    // The dialog: Enter in the box searches, "Limpar busca" lists everything again.
    busca.edtTermoProcura->setText("  atacado  ");
    // BuscarClick trims the padded text, so the term searched is "atacado".
    busca.btnBuscar->click();
    EXPECT_EQ(busca.Dados.RecordCount(), 1);
    busca.btnLimparBusca->click();
    EXPECT_TRUE(busca.edtTermoProcura->text().isEmpty());
    // A lower bound, because the database may hold suppliers besides the four inserted here.
    EXPECT_GE(busca.Dados.RecordCount(), 4);
}

TEST_F(BuscaFornecedorTest, SelecionarAnswersTheChosenCodeOrNothing) {
    const int f = Fornecedor("ESCOLHIDO NA BUSCA");
    // Starting at -1 tells a code that was written apart from one left untouched.
    int codigo = -1;
    // Registered before Selecionar is called, because that call blocks in exec() until the dialog
    // closes.
    testsupport::QuandoModal<TfrmFornecedorBusca>([f](TfrmFornecedorBusca& d) {
        d.edtTermoProcura->setText("ESCOLHIDO NA BUSCA");
        d.btnBuscar->click();
        // Locate moves the current record in code; DadosAlterados then tells the window, so that
        // confirming takes this row.
        ASSERT_TRUE(d.Dados.Locate({"FOR_IDFORNECEDOR"}, {f}));
        d.DadosAlterados();
        d.btConfirma->click();
    });
    EXPECT_TRUE(TfrmFornecedorBusca::Selecionar(nullptr, framework::kDefinicaoConexao, codigo));
    EXPECT_EQ(codigo, f);

    testsupport::QuandoModal<TfrmFornecedorBusca>(
        [](TfrmFornecedorBusca& d) { d.btCancela->click(); });
    EXPECT_FALSE(TfrmFornecedorBusca::Selecionar(nullptr, framework::kDefinicaoConexao, codigo));
    // codigo still held the supplier from the first call, so 0 proves that cancelling resets it.
    EXPECT_EQ(codigo, 0);

    // A definition whose database cannot be reached: the error, no dialog.
    platform::db::ConnectionDefinitions::Global().Add("FornecedorInexistente",
                                                      {{"DriverID", "FB"},
                                                       {"Database", "/nao/existe/banco.fdb"},
                                                       {"User_Name", "SYSDBA"},
                                                       {"Password", "x"}});
    codigo = -1;
    exibidor->Dialogos.clear();
    // No modal handler is registered this time: the load fails before exec(), and the only dialog
    // recorded is the error.
    EXPECT_FALSE(TfrmFornecedorBusca::Selecionar(nullptr, "FornecedorInexistente", codigo));
    EXPECT_EQ(codigo, 0);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith("Não foi possível carregar os fornecedores: "))
        << Mensagens()[0].toStdString();
}

TEST_F(BuscaFornecedorTest, StreetSearchWarnsInOrderAndSendsPlainText) {
    Responder(200, kDuasRuas);
    TfrmCEPBusca d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Buscar logradouro");
    EXPECT_EQ(d.lbDescTela->text(), "Procurar por CEP");
    EXPECT_GE(d.edtUF->findData("SP"), 0);
    EXPECT_FALSE(d.edtMunicipio->isEnabled());
    EXPECT_EQ(d.edtLogradouro->placeholderText(), "Digite parte do logradouro");
    EXPECT_EQ(d.edtLogradouro->maxLength(), 60);

    // The steps build on each other. Each one fills one more field and keeps the earlier ones, so
    // the warning is always for the next field missing: state, city, then street.
    const struct {
        std::function<void()> preparar;
        const char* aviso;
    } passos[] = {
        {[] {}, "Informe a UF."},
        {[&d] { d.edtUF->setCurrentIndex(d.edtUF->findData("SP")); }, "Selecione o município."},
        {[&d] { d.edtMunicipio->setCurrentIndex(d.edtMunicipio->findData("São Paulo")); },
         "Informe parte do endereço."},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.aviso);
        exibidor->Dialogos.clear();
        p.preparar();
        d.btnConsultarLogradouro->click();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Buscar logradouro");
        EXPECT_EQ(Mensagens()[0], p.aviso);
    }
    EXPECT_TRUE(Pedidos().isEmpty()) << "nothing is asked before the three fields";
    // The city box was disabled when the window opened; choosing SP enabled it.
    EXPECT_TRUE(d.edtMunicipio->isEnabled());

    // Confirming without a result does nothing.
    d.btConfirma->click();
    EXPECT_TRUE(d.isVisible());
    // A rejected dialog also has result 0, so it is the visibility check above that shows the
    // window is still open.
    EXPECT_EQ(d.result(), 0);

    exibidor->Dialogos.clear();
    d.edtLogradouro->setText("  Rua São-João,  nº 10 (centro)! ");
    d.btnConsultarLogradouro->click();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join(" | ").toStdString();
    ASSERT_EQ(Pedidos().size(), 1);
    // The request carries plain upper-case text: accents and the ordinal sign go, the hyphen and
    // other punctuation act as spaces, and repeated spaces collapse. "São-João,  nº 10 (centro)!"
    // thus ends as "SAO JOAO N 10 CENTRO", and the city is treated alike.
    EXPECT_TRUE(Pedidos()[0].contains("/SP/SAO PAULO/RUA SAO JOAO N 10 CENTRO/"))
        << Pedidos()[0].toStdString();
    ASSERT_EQ(d.Dados.RecordCount(), 2);
    // Sorted by street, the postal code shown with its mask.
    EXPECT_EQ(d.gridDados->Modelo()->data(d.gridDados->Modelo()->index(0, 1)).toString(),
              "Avenida São João");
    EXPECT_EQ(d.gridDados->Modelo()->data(d.gridDados->Modelo()->index(0, 0)).toString(),
              "01.002-000");

    // A state change empties the cities and the results.
    d.edtUF->setCurrentIndex(d.edtUF->findData("AC"));
    // Holds whether the table was closed or merely emptied; the count is asked only while it is
    // active.
    EXPECT_FALSE(d.Dados.Active() && d.Dados.RecordCount() > 0);
    EXPECT_LT(d.edtMunicipio->findText("São Paulo"), 0);
    EXPECT_EQ(d.edtMunicipio->currentIndex(), -1);
    // Changing the state dropped the city, so both are chosen again before the next search.
    d.edtUF->setCurrentIndex(d.edtUF->findData("SP"));
    d.edtMunicipio->setCurrentIndex(d.edtMunicipio->findData("São Paulo"));
    d.edtLogradouro->setText("sao joao");
    d.btnConsultarLogradouro->click();
    ASSERT_EQ(d.Dados.RecordCount(), 2);
    // Editing the text is enough to discard the rows, with no click on the search button, so a
    // result on screen belongs to the term in the box.
    d.edtLogradouro->setText("sao joao x");
    EXPECT_FALSE(d.Dados.Active() && d.Dados.RecordCount() > 0) << "a new term closes them";

    // Nothing found, and a failing service.
    const struct {
        int status;
        const char* corpo;
        const char* titulo;
    } falhas[] = {{200, "[]", "Buscar logradouro"}, {500, "falha", "Não foi possível concluir"}};
    // An empty list is a normal answer and is reported under the window's own title, while status
    // 500 gets the failure title. The three fields are still filled, so each click reaches the
    // service. The waiting display must be gone after both outcomes.
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.status);
        exibidor->Dialogos.clear();
        Responder(f.status, f.corpo);
        d.btnConsultarLogradouro->click();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos[0].Titulo, f.titulo);
        if (f.status == 200) {
            EXPECT_EQ(Mensagens()[0],
                      "Não foram encontrados logradouros que atendam estas condições.");
        }
        EXPECT_FALSE(exibidor->EsperaVisivel);
    }

    // Chosen: the address normalised, the postal code as stored.
    Responder(200, kDuasRuas);
    d.btnConsultarLogradouro->click();
    // The table keeps the postal code as bare digits, 01001000; the mask seen earlier exists only
    // in the grid.
    ASSERT_TRUE(d.Dados.Locate({"CEP"}, {"01001000"}));
    d.DadosAlterados();
    d.gridDados->Recarregar();
    d.btConfirma->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Endereco().Cep, "01001000");
    // The reply's "Rua São João" is returned upper-case and without accents, as are the district
    // and city. The IBGE code arrives as text and is returned as a number.
    EXPECT_EQ(d.Endereco().Logradouro, "RUA SAO JOAO");
    EXPECT_EQ(d.Endereco().Bairro, "SE");
    EXPECT_EQ(d.Endereco().Cidade, "SAO PAULO");
    EXPECT_EQ(d.Endereco().UnidadeFederativa, "SP");
    EXPECT_EQ(d.Endereco().CodigoIBGE, 3550308);
}

// A report source of fixed data.
class TConsultaFixa : public IConsultaRelatorioFornecedor {
public:
    explicit TConsultaFixa(TDadosRelatorioFornecedor d) : FDados(std::move(d)) {}
    // Returns a copy, so the same source can be asked more than once.
    TDadosRelatorioFornecedor Consultar() override { return FDados; }

private:
    TDadosRelatorioFornecedor FDados;
};

TEST_F(BuscaFornecedorTest, ReportPagesCarryTheCaptionsAndAnEmptyListStops) {
    TDadosRelatorioFornecedor dados;
    dados.Empresa = {"MINHA EMPRESA LTDA", "RUA DAS FLORES", "100", "SALA 2"};
    // The values show the report's formatting: code 7 prints as 00007 and 3133334444 as (31)
    // 3333.4444. The second supplier has no telephone, which must not stop its row from printing.
    dados.Fornecedores = {{7, "PRIMEIRO FORNECEDOR", "BELO HORIZONTE", "MG", "3133334444"},
                          {12, "SEGUNDO FORNECEDOR", "SAO PAULO", "SP", QString()}};
    TfrmRelFornecedor aba;
    EXPECT_EQ(aba.windowTitle(), "Relatório de Fornecedores");
    // make_unique copies dados into the source, so clearing the list further down affects only the
    // second window.
    aba.DefinirConsulta(std::make_unique<TConsultaFixa>(dados));
    aba.GerarPrevia();
    // The assertion leaves the test if no report was prepared, which protects the dereference that
    // follows.
    ASSERT_TRUE(aba.Modelo() && aba.Modelo()->Preparado);
    const auto& paginas = *aba.Modelo()->Preparado;
    ASSERT_EQ(paginas.PageCount(), 1);
    const QString texto = paginas.PageText(0);
    for (const char* esperado :
         {"MINHA EMPRESA LTDA", "RUA DAS FLORES 100 SALA 2", "Relatório de Fornecedores", "Código",
          "Razão Social", "Telefone", "Cidade / UF", "00007", "PRIMEIRO FORNECEDOR",
          "(31) 3333.4444", "BELO HORIZONTE/MG", "00012", "SAO PAULO/SP", "Página 1 de 1",
          "Fornecedores"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();

    TfrmRelFornecedor vazia;
    // The company data stays filled in, so the message can only come from the empty supplier list.
    dados.Fornecedores.clear();
    vazia.DefinirConsulta(std::make_unique<TConsultaFixa>(dados));
    exibidor->Dialogos.clear();
    vazia.GerarClick();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(Mensagens()[0], "Nenhum fornecedor cadastrado para gerar o relatório.");
}

TEST_F(BuscaFornecedorTest, ReportReadsTheCompanyAndEverySupplier) {
    // Removes rows left by others, so the first query finds no company and must throw.
    banco->Exec("delete from TBEMPRESA");
    TConsultaRelatorioFornecedorFireDAC consulta(framework::kDefinicaoConexao);
    try {
        consulta.Consultar();
        // Reached only if nothing was thrown; it records the failure and the test goes on.
        ADD_FAILURE() << "no company row";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kEmpresaNaoEncontrada);
    }
    banco->Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO) values "
        "(1, 'EMPRESA DO RELATORIO', 'RUA A', '5')");
    const int f = Fornecedor("NO RELATORIO");
    Telefone(f, "3133335555");
    // No source is set on this window, so the preview reads the rows just inserted through its own
    // default query.
    TfrmRelFornecedor aba;
    aba.GerarPrevia();
    ASSERT_TRUE(aba.Modelo() && aba.Modelo()->Preparado);
    const QString texto = aba.Modelo()->Preparado->PageText(0);
    EXPECT_TRUE(texto.contains("EMPRESA DO RELATORIO"));
    EXPECT_TRUE(texto.contains("NO RELATORIO"));
    EXPECT_TRUE(texto.contains("(31) 3333.5555"));
    // Takes the company row out again so that later tests do not find it.
    banco->Exec("delete from TBEMPRESA");
}

}  // namespace
}  // namespace registrations
