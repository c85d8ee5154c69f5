// One scaleload run through its window over a database of scale products, promotions and
// nutrition rows.
#include "tools/utilities/scaleload/ui/frm_principal_balanca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/format_settings.h"
#include "platform/base/ini_file.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace tools::scaleload {
namespace {

using framework::TModalResult;

// A fixed day among the promotion dates below: the promotion ending on it is over, while those
// ending on 20 May and 30 June are in force.
const QDate kHoje(2026, 5, 10);

// Reads a file as its CR LF lines. Latin-1 turns each byte into one character, so the column
// positions checked below are also byte positions. One final line break is dropped first, as it
// would add an empty last entry. A file that cannot be opened gives an empty list, whereas an
// empty file gives one empty string.
QStringList Linhas(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString texto = QString::fromLatin1(f.readAll());
    if (texto.endsWith(QStringLiteral("\r\n"))) {
        texto.chop(2);
    }
    return texto.split(QStringLiteral("\r\n"));
}

// Products 1 to 3 load; 4 is for consumption, 5 inactive, 6 not for the scale. Product 1 has
// two promotions ending after today on the same latest date (the higher number counts) and
// an earlier one; product 2 only one that ends today.
class JanelaBalanca : public ::testing::Test {
protected:
    // Creates one database for the whole suite, so a test that adds products must remove them
    // again or later tests will load them too.
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        // Product 1 costs 10, with promotional prices 8, 7 and 6.5. Promotions 2 and 4 share the
        // latest date, so 4 wins and the price is 6.5. Products 1 to 3 leave out PROD_ATIVO and
        // PROD_CONSUMO, so the columns' defaults must let them through the query. Product 2's
        // nutrition row fills in only the portion and the energy value, to cover columns left out.
        const char* const comandos[] = {
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, PROD_PESADO, "
            "PROD_VLRUNITARIO, PROD_VALIDADE, PROD_RECEITA, PROD_TECLABALANCA) values "
            "(1, 'QUEIJO MINAS', 'S', 'S', 10, 5, 'Leite e sal', 3)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, PROD_PESADO, "
            "PROD_VLRUNITARIO) values (2, 'PAO DE QUEIJO', 'S', 'N', 4.5)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, PROD_PESADO, "
            "PROD_VLRUNITARIO) values (3, 'OVOS', 'S', 'X', 12)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, PROD_CONSUMO) "
            "values (4, 'SACOLA', 'S', 'S')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, PROD_ATIVO) "
            "values (5, 'INATIVO', 'S', 'N')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA) "
            "values (6, 'SABAO', 'N')",
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
            "(1, 'MAIO', '2026-05-20')",
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
            "(2, 'JUNHO A', '2026-06-30')",
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
            "(3, 'HOJE', '2026-05-10')",
            "insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE) values "
            "(4, 'JUNHO B', '2026-06-30')",
            "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) "
            "values (1, 1, 8)",
            "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) "
            "values (2, 1, 7)",
            "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) "
            "values (4, 1, 6.5)",
            "insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) "
            "values (3, 2, 1)",
            "insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO, NUTR_PORCAO_UN, "
            "NUTR_PART_INTEIRA, NUTR_PART_DECIMAL, NUTR_MED_CASEIRA, NUTR_VALOR_ENERGETICO, "
            "NUTR_CARBOIDRATO, NUTR_PROTEINA, NUTR_GORDURA_TOTAL, NUTR_GORDURA_SATURADA, "
            "NUTR_GORDURA_TRANS, NUTR_FIBRA, NUTR_SODIO, NUTR_OBS) values "
            "(1, 30, 0, 1, 3, 7, 75, 0.9, 5.25, 5.8, 3.4, 0, 0, 180.5, 'Porcao de 30g')",
            "insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO, NUTR_VALOR_ENERGETICO) "
            "values (2, 50, 120)",
        };
        for (const char* sql : comandos) {
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }

    void SetUp() override {
        // The format settings are shared by the whole process, so the previous ones are kept for
        // TearDown to restore.
        anteriores_ = platform::base::FormatSettings();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        // Stands in for the message boxes: it records each dialog in Dialogos and gives the
        // answers queued with ResponderDialogo, so a run needs no user.
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        ASSERT_TRUE(pasta_.isValid());
        ini_ = std::make_unique<platform::base::TIniFile>(
            pasta_.filePath(QStringLiteral("config.ini")));
        saida_ = pasta_.filePath(QStringLiteral("balanca"));
        ASSERT_TRUE(QDir().mkpath(saida_));
        bd_ = std::make_unique<TBD>(banco_->Params());
        // Replaces the clock, so the promotions in force do not change with the day the test is
        // run.
        bd_->Hoje = [] { return kHoje; };
    }
    void TearDown() override {
        // The display is set for the whole process too, so it is taken out again before the
        // fixture goes away.
        framework::TMensagemControl::DefinirExibidor(nullptr);
        platform::base::FormatSettings() = anteriores_;
    }

    // Opens a new window over the same settings file and data module. A second call therefore acts
    // like a restart of the program and shows what the earlier window saved.
    std::unique_ptr<TfrmPrincipal> Janela() {
        auto janela = std::make_unique<TfrmPrincipal>(*bd_, *ini_);
        janela->resize(1366, 768);
        janela->show();
        return janela;
    }

    // Chooses the model, the box and the folder and presses "Gerar", answering Yes.
    void Gerar(TfrmPrincipal& janela, int modelo, bool nutricional) {
        // With -1 the model restored from the settings stays selected.
        if (modelo >= 0) {
            janela.grupoModelo->button(modelo)->setChecked(true);
        }
        janela.ckInfNutricional->setChecked(nutricional);
        // The folder field is read-only for the user, so the path comes in through the browse
        // button, with this function in place of the dialog.
        janela.EscolherPasta = [this](const QString&) { return saida_; };
        janela.btnProcurarDiretorio->click();
        // Queued before the click, because the question is asked and answered inside it.
        exibidor_->ResponderDialogo(framework::mrYes);
        janela.btConfirma->click();
    }

    // Sorted by name, so the expected lists must be in alphabetical order.
    QStringList Arquivos() const { return QDir(saida_).entryList(QDir::Files, QDir::Name); }
    // After a completed run the last dialog is the result, not the question that came before it.
    QString Ultima() const {
        return exibidor_->Dialogos.isEmpty() ? QString() : exibidor_->Dialogos.last().Mensagem;
    }

    static testsupport::BancoTeste* banco_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    QTemporaryDir pasta_;
    QString saida_;
    // A window holds references to this object and to bd_. The tests keep their windows in local
    // variables, which are destroyed before the fixture's members.
    std::unique_ptr<platform::base::TIniFile> ini_;
    std::unique_ptr<TBD> bd_;
    platform::base::TFormatSettings anteriores_;
};

testsupport::BancoTeste* JanelaBalanca::banco_ = nullptr;

TEST_F(JanelaBalanca, CadaModeloEscreveSeusArquivos) {
    // The index is the radio button's id. The row with -1 has to come first: the settings file has
    // no "Modelo" yet, so the default 0 selects Filizola, whereas after any other row that row's
    // model would be restored.
    const struct {
        int indice;
        bool nutricional;
        QStringList arquivos;
    } casos[] = {
        {-1, false, {"CADTXT.TXT", "REC_ASS.TXT", "SETORTXT.TXT"}},
        {0, true, {"CADTXT.TXT", "NUTRI.TXT", "REC_ASS.TXT", "SETORTXT.TXT"}},
        {1, true, {"PRODUTOS.TXT"}},
        {2, false, {"TXITENS.TXT"}},
        {3, false, {"DEPTO.TXT", "ITENSMGV.TXT", "TXINFO.TXT", "TXTECLAS.TXT"}},
        {3, true, {"DEPTO.TXT", "INFNUTRI.TXT", "ITENSMGV.TXT", "TXINFO.TXT", "TXTECLAS.TXT"}},
    };
    for (const auto& caso : casos) {
        // Starts each case with an empty folder, or the files of the model before it would show up
        // in the list.
        QDir(saida_).removeRecursively();
        QDir().mkpath(saida_);
        auto janela = Janela();
        Gerar(*janela, caso.indice, caso.nutricional);
        EXPECT_EQ(Arquivos(), caso.arquivos) << caso.indice << caso.nutricional;
        EXPECT_EQ(Ultima(), QStringLiteral("Arquivo gerado com sucesso em \"%1\"").arg(saida_));
        EXPECT_TRUE(janela->isEnabled());
        EXPECT_EQ(janela->lblInformacao->text(), QStringLiteral("Terminado"));
        // Three products are loaded, so the closing progress call leaves the gauge at 3.
        EXPECT_EQ(janela->Gauge1->value(), 3);
    }
    // The last run: Toledo MGV5 with the nutrition facts.
    const QStringList itens = Linhas(QDir(saida_).filePath(QStringLiteral("ITENSMGV.TXT")));
    ASSERT_EQ(itens.size(), 3);
    // Reads as sector 01, type 0 for by weight, code 000001, price 000650 for 6.50 and shelf life
    // 005. The next line has type 1 for by unit, price 000450 for 4.50, and 000 for the shelf life
    // that was not given.
    EXPECT_EQ(itens[0].left(18), QStringLiteral("010000001000650005"));  // tie: promotion 4
    EXPECT_EQ(itens[1].left(18), QStringLiteral("011000002000450000"));  // ends today: ignored
    EXPECT_EQ(itens[2].left(3), QStringLiteral("011"));                  // "X": by unit
    // This field holds product 1's code, and zeros for product 3, which has neither a recipe nor a
    // nutrition row.
    EXPECT_EQ(itens[0].mid(78, 6), QStringLiteral("000001"));
    EXPECT_EQ(itens[2].mid(78, 6), QStringLiteral("000000"));
    // Product 1's line holds portion 030, whole part 01, fraction 3, measure 07 and energy 0075.
    // The amounts follow with one decimal and no point: 0.9 is 0009, 5.25 is 052, 5.8 is 058, 3.4
    // is 034 and 180.5 is 01805. In product 2's line only portion 050 and energy 0120 differ from
    // zero, since the columns left out count as 0.
    EXPECT_EQ(Linhas(QDir(saida_).filePath(QStringLiteral("INFNUTRI.TXT"))),
              QStringList({QStringLiteral("N00000100300013070075000905205803400000001805"),
                           QStringLiteral("N00000200500000000120000000000000000000000000")}));
    EXPECT_EQ(Linhas(QDir(saida_).filePath(QStringLiteral("DEPTO.TXT"))),
              QStringList({QStringLiteral("01GERAL") + QString(35, u' ')}));
    // Only product 1 has a scale key, 3; the products without one get no line.
    EXPECT_EQ(Linhas(QDir(saida_).filePath(QStringLiteral("TXTECLAS.TXT"))).size(), 1);
    // The settings of that run, reselected at the next start.
    auto outra = Janela();
    // The stored index selects the same button again, because the ids follow the order of the
    // captions.
    EXPECT_EQ(outra->grupoModelo->checkedId(), 3);
    EXPECT_TRUE(outra->ckInfNutricional->isChecked());
    EXPECT_EQ(outra->edtLocalArquivo->text(), saida_);
}

TEST_F(JanelaBalanca, FilizolaSoComDescricaoNutricionalEUranoComVirgula) {
    auto janela = Janela();
    // The window is disabled while the files are made, and the gauge follows the items.
    const auto original = janela->FxCargaBal().OnProgresso;
    QStringList vistos;
    // Wraps the window's own callback and calls it first, so that the label and gauge have already
    // changed when the entry is recorded. An entry holds the enabled state, the gauge's value and
    // maximum, and the label.
    janela->FxCargaBal().OnProgresso = [&](const QString& m, int a, int t) {
        original(m, a, t);
        vistos << QStringLiteral("%1 %2/%3 %4")
                      .arg(janela->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                      .arg(janela->Gauge1->value())
                      .arg(janela->Gauge1->maximum())
                      .arg(janela->lblInformacao->text());
    };
    Gerar(*janela, 0, true);
    // Product 2's row has no description: no line.
    const QStringList nutri = Linhas(QDir(saida_).filePath(QStringLiteral("NUTRI.TXT")));
    ASSERT_EQ(nutri.size(), 1);
    EXPECT_TRUE(nutri[0].startsWith(QStringLiteral("000001Porcao de 30g")));
    // Each product is announced with the number finished before it, so the third one shows 2/3 and
    // only the closing message reaches 3/3.
    EXPECT_EQ(vistos, QStringList({QStringLiteral("off 0/3 Iniciando a geração dos arquivos"),
                                   QStringLiteral("off 0/3 Gerando produto 000001 QUEIJO MINAS"),
                                   QStringLiteral("off 1/3 Gerando produto 000002 PAO DE QUEIJO"),
                                   QStringLiteral("off 2/3 Gerando produto 000003 OVOS"),
                                   QStringLiteral("off 3/3 Terminado")}));
    EXPECT_TRUE(janela->isEnabled());
    // The third product's line: GERAL filled to 12 characters, then code 000003. The literal has
    // 26 characters and is cut to 25, so its last zero is not compared.
    EXPECT_EQ(Linhas(QDir(saida_).filePath(QStringLiteral("SETORTXT.TXT")))[2],
              QStringLiteral("GERAL       00000300030000").left(25));
    // A second run in the same window also proves that the product list is cleared first:
    // otherwise six products would be written instead of three.
    Gerar(*janela, 1, false);
    const QStringList urano = Linhas(QDir(saida_).filePath(QStringLiteral("PRODUTOS.TXT")));
    ASSERT_EQ(urano.size(), 4);  // three products and product 1's recipe
    // From the third character on: code 00001, the description filled to 20 characters after one
    // letter, the price 6.50 as 000006,50 with a comma, and shelf life 5 as 0005.
    EXPECT_EQ(urano[0].mid(2, 39), QStringLiteral("00001PQUEIJO MINAS        000006,500005"));
}

TEST_F(JanelaBalanca, PastaAusenteOuInexistenteNaoGravaMasGuardaAsOpcoes) {
    const struct {
        QString pasta;
        QString mensagem;
    } casos[] = {
        {QStringLiteral("  "), QStringLiteral("Diretório de geração do arquivo não informado!")},
        {pasta_.filePath(QStringLiteral("nao-existe")),
         QStringLiteral("Diretório informado não existe!")},
    };
    for (const auto& caso : casos) {
        auto janela = Janela();
        janela->grupoModelo->button(2)->setChecked(true);
        janela->EscolherPasta = [&](const QString&) { return caso.pasta; };
        janela->btnProcurarDiretorio->click();
        // No answer is queued, because the folder is checked before the question and the error is
        // the only dialog of this click.
        janela->btConfirma->click();
        EXPECT_EQ(Ultima(), QStringLiteral("Ocorreu o seguinte erro.\r\n") + caso.mensagem);
        EXPECT_EQ(exibidor_->Dialogos.last().Tipo, framework::TTipoMensagem::tmErro);
        // focusWidget gives the child that last asked for the focus, so the check does not depend
        // on the window being the active one.
        EXPECT_EQ(janela->focusWidget(), janela->edtLocalArquivo);
        // The default -9 is no model's index, so it cannot be mistaken for a stored value. Finding
        // 2 shows that the choices were saved although the run was refused.
        EXPECT_EQ(ini_->ReadInteger(QStringLiteral("BALANCA"), QStringLiteral("Modelo"), -9), 2);
        EXPECT_EQ(ini_->ReadString(QStringLiteral("BALANCA"), QStringLiteral("Caminho"), {}),
                  caso.pasta.trimmed());  // an INI value keeps no surrounding blanks
    }
    EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(JanelaBalanca, NaoNaoGravaNadaEValidadeForaDe16BitsEErro) {
    auto janela = Janela();
    janela->grupoModelo->button(3)->setChecked(true);
    janela->EscolherPasta = [this](const QString&) { return saida_; };
    janela->btnProcurarDiretorio->click();
    exibidor_->ResponderDialogo(framework::mrNo);
    janela->btConfirma->click();
    // After a No nothing else is shown, so the question itself is still the last dialog.
    EXPECT_EQ(Ultima(),
              QStringLiteral("Deseja realmente gerar o arquivo de produtos para a Balança?"));
    EXPECT_EQ(exibidor_->Dialogos.last().Titulo, QStringLiteral("Confirmar."));
    EXPECT_TRUE(Arquivos().isEmpty());
    // The model is saved before the question, so a No does not undo it.
    EXPECT_EQ(ini_->ReadInteger(QStringLiteral("BALANCA"), QStringLiteral("Modelo"), -9), 3);

    platform::db::Connection c(banco_->Params());
    // A shelf life of 40000 is above the limit of 32767. Products come in code order, so the load
    // fails at 7 with 1 to 3 already appended, and still no file may exist.
    c.ExecSQL(
        QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                       "PROD_BALANCA, PROD_VALIDADE) values (7, 'MEL', 'S', 40000)"));
    exibidor_->ResponderDialogo(framework::mrYes);
    janela->btConfirma->click();
    // Removed before the checks and before the next run, which would otherwise stop at product 7
    // and never reach 8.
    c.ExecSQL(QStringLiteral("delete from TBPRODUTO where PROD_IDPRODUTO = 7"));
    EXPECT_TRUE(
        Ultima().startsWith(QStringLiteral("Ocorreu o seguinte erro.\r\nO produto 7 (MEL)")))
        << Ultima().toStdString();
    EXPECT_TRUE(Ultima().contains(QStringLiteral("40000")));
    // The error path must enable the window again, or the next click on the button would do
    // nothing.
    EXPECT_TRUE(janela->isEnabled());
    EXPECT_TRUE(Arquivos().isEmpty());

    // A household measure the enumeration does not have.
    c.ExecSQL(
        QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                       "PROD_BALANCA) values (8, 'MEL', 'S')"));
    // 27 is one past the last measure, 26. The portion unit and the fraction are checked earlier
    // and are left out here, so they count as 0 and pass.
    c.ExecSQL(
        QStringLiteral("insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO, "
                       "NUTR_MED_CASEIRA) values (8, 10, 27)"));
    // The nutrition rows are read only with this box checked; without it product 8 would load and
    // no error would appear.
    janela->ckInfNutricional->setChecked(true);
    exibidor_->ResponderDialogo(framework::mrYes);
    janela->btConfirma->click();
    // Removing the product is enough for later loads, since nutrition rows are looked up only for
    // products that the first query returns.
    c.ExecSQL(QStringLiteral("delete from TBPRODUTO where PROD_IDPRODUTO = 8"));
    EXPECT_TRUE(
        Ultima().contains(QStringLiteral("O produto 8 (MEL) tem NUTR_MED_CASEIRA igual a "
                                         "27, fora do intervalo de 0 a 26.")))
        << Ultima().toStdString();
    EXPECT_TRUE(Arquivos().isEmpty());
}

TEST_F(JanelaBalanca, LegendasDoModeloNaOrdemDosIndices) {
    auto janela = Janela();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Balança"));
    EXPECT_EQ(janela->rgpModelo->title(), QStringLiteral(" Modelo da Impressora "));
    QStringList legendas;
    // buttons() lists them in the order they were added, which in the constructor is also the
    // order of their ids.
    for (QAbstractButton* b : janela->grupoModelo->buttons()) {
        legendas << b->text();
    }
    EXPECT_EQ(legendas, QStringList({QStringLiteral("Filizola"), QStringLiteral("Urano"),
                                     QStringLiteral("Toledo"), QStringLiteral("Toledo MGV5")}));
    EXPECT_TRUE(janela->edtLocalArquivo->isReadOnly());
    EXPECT_TRUE(janela->btConfirma->isDefault());
    QString inicial;
    janela->edtLocalArquivo->setText(saida_);
    // Records the folder the browser is asked to start in and returns an empty string, which
    // stands for a cancelled dialog.
    janela->EscolherPasta = [&](const QString& i) {
        inicial = i;
        return QString();
    };
    janela->btnProcurarDiretorio->click();
    EXPECT_EQ(inicial, saida_);
    EXPECT_EQ(janela->edtLocalArquivo->text(), saida_);  // cancelled: unchanged
}

}  // namespace
}  // namespace tools::scaleload
