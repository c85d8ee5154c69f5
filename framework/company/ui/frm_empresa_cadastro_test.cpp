/*
 * Drives the company registration window as a user would, with key events and clicks on its real
 * editors, and checks what reaches TBEMPRESA, config.ini and the recorded dialogs. Tests that need
 * a stored company first save one through a window of their own, then open a second window on that
 * row. Messages are read back from janelas_->Dialogos, so a test states both the text and how many
 * appeared. A modal window is driven by an action registered before the call that opens it. Two
 * parameterised suites run one body over many cases: refused saves and phone editors.
 */
#include "framework/company/ui/frm_empresa_cadastro.h"

#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/company/ui/frm_previa_cadastro_empresa.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/janela_modal.h"
#include "testsupport/qt/telefone_janela.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace framework {
namespace {

using platform::base::Currency;

// Gives a test its own session database and its own config.ini, plus helpers that find and fill
// the window's editors by object name.
class EmpresaCadastroTest : public ServicoMensagensTest {
protected:
    // The order matters: the ini file lives in the database's folder, so banco_ must exist first,
    // and the former file name must be read before UsarArquivoConfigINI replaces it.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_ = std::make_unique<teste::BancoSessao>();
        configAnterior_ = ConfigINI().FileName();
        UsarArquivoConfigINI(banco_->Pasta() + "/config.ini");
    }
    void TearDown() override {
        // The search function is static, shared by all windows, so one set by a test would
        // otherwise still be there for the next test.
        TfrmEmpresaCadastro::DefinirBuscaCNAE({});
        // Windows that delete themselves on closing wait for a DeferredDelete event, and no event
        // loop runs between tests. Delivering those events here destroys the windows while the
        // database still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The former ini file comes back before the database that owns the folder of the current
        // one is released.
        UsarArquivoConfigINI(configAnterior_);
        banco_.reset();
        ServicoMensagensTest::TearDown();
    }

    // Finds an editor by object name. The check is not fatal, so a wrong name is reported and null
    // is returned; a caller that uses the pointer must pass a name that exists.
    template <class T = QLineEdit>
    static T* Campo(QWidget& f, const QString& nome) {
        T* c = f.findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << qPrintable(nome);
        return c;
    }
    // Types through key events because setText does not emit textEdited, which real typing does.
    // Neither Enter nor a focus change is sent, so tests that depend on editingFinished emit it
    // themselves. An empty text just clears the field.
    static void Digitar(QWidget& f, const QString& nome, const QString& texto) {
        QLineEdit* e = Campo(f, nome);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        // In an editor with an input mask the cursor may stand beyond the first position after
        // clearing, and the typed text would then start in the wrong place.
        e->setCursorPosition(0);
        QTest::keyClicks(e, texto);
    }
    // Matches the item's data, not its visible text. A value that is not in the list gives index
    // -1, which leaves the combo without a selection and reports nothing.
    static void Escolher(QWidget& f, const QString& nome, const QString& valor) {
        auto* c = Campo<QComboBox>(f, nome);
        c->setCurrentIndex(c->findData(valor));
    }
    // Every required field of a company in Belo Horizonte, typed into the window.
    static void Preencher(TfrmEmpresaCadastro& f) {
        Digitar(f, "EMP_RAZAOSOCIAL", "LOJA EXEMPLO LTDA");
        Digitar(f, "EMP_NOMEFANTASIA", "LOJA EXEMPLO");
        // The last two digits, 81, are the check digits; the CnpjInvalido case changes them to 00
        // and is refused.
        Digitar(f, "EMP_CNPJCPF", "11222333000181");
        Digitar(f, "EMP_INSCESTRG", "0623079040081");
        Digitar(f, "EMP_FONE", "3133334444");
        Digitar(f, "EMP_ENDERECO", "RUA DA BAHIA");
        Digitar(f, "EMP_NUMERO", "1000");
        Digitar(f, "EMP_BAIRRO", "CENTRO");
        // The state must come before the city: choosing a state clears the city and loads that
        // state's list, so the opposite order would lose the city.
        Escolher(f, "EMP_UF", "MG");
        Escolher(f, "EMP_CIDADE", "Belo Horizonte");
        Digitar(f, "EMP_CEP", "30160011");
        Digitar(f, "EMP_RESPONSAVEL", "JOSE DA SILVA");
        Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(1);
    }
    // The company row saved through a window.
    void CadastrarEmpresa() {
        // This window goes away at the end of the helper, so the test that follows opens the row
        // afresh from the database.
        TfrmEmpresaCadastro f;
        f.Abrir(true);
        Preencher(f);
        f.btConfirma->click();
        // A failed ASSERT leaves this helper only; the calling test carries on, and its later
        // checks then fail for want of the row.
        ASSERT_EQ(Linhas(), 1) << qPrintable(Avisos().join('\n'));
        // Tests count dialogs from zero after this call.
        janelas_->Dialogos.clear();
    }
    int Linhas() { return banco_->Scalar("select count(*) from TBEMPRESA").toInt(); }
    // Texts of all dialogs shown so far, in order. A structured dialog carries its text in
    // Descricao, a plain one in Mensagem.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        }
        return r;
    }
    // Runs the action on the modal window as soon as it shows.
    template <class T>
    static void NaJanelaModal(std::function<void(T&)> acao) {
        // Register the action before the call that opens the window, since that call returns only
        // after the window closes. The action must therefore close the window itself, or the test
        // hangs.
        testsupport::QuandoModal<T>(std::move(acao));
    }

    // Its folder also holds the test's config.ini, so it must outlive the use of that file.
    std::unique_ptr<teste::BancoSessao> banco_;
    // The ini file in use before the test, put back by TearDown.
    QString configAnterior_;
};

// The action below runs inside CadastrarEmpresaInicial, which returns true once the registration
// has been confirmed.
TEST_F(EmpresaCadastroTest, FirstStartRegistersTheCompanyWithItsDefaults) {
    NaJanelaModal<TfrmEmpresaCadastro>([](TfrmEmpresaCadastro& f) {
        EXPECT_EQ(f.windowTitle(), "Cadastro de Empresa");
        // Defaults are checked before Preencher, which chooses the state itself and would hide a
        // wrong default.
        EXPECT_EQ(Campo<QComboBox>(f, "EMP_UF")->currentData().toString(), "MG");
        EXPECT_TRUE(Campo<QRadioButton>(f, "EMP_REGIMETRIBUTARIO_S")->isChecked());
        EXPECT_EQ(Campo<QDoubleSpinBox>(f, "EMP_MARGEM_PADRAO")->value(), 15.0);
        EXPECT_TRUE(Campo<QCheckBox>(f, "EMP_CONFIRMASUPERVISOR")->isChecked());
        // The credit percentage is open for regime S, the default; switching to regime N closes
        // it, as a later test shows.
        EXPECT_TRUE(Campo<QDoubleSpinBox>(f, "EMP_PC_CREDITO_ICMS_SN")->isEnabled());
        Preencher(f);
        // The printers are not columns of TBEMPRESA: they are saved to config.ini on confirming,
        // and read back from there below.
        f.EMP_IMPRESSORA_CAIXA->setCurrentText("Caixa 1");
        f.EMP_GS1->setCurrentText("Zebra");
        f.btConfirma->click();
    });
    EXPECT_TRUE(CadastrarEmpresaInicial(nullptr)) << qPrintable(Avisos().join('\n'));
    EXPECT_EQ(
        banco_->Scalar("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1").toString(),
        "LOJA EXEMPLO LTDA");
    // Phone and CEP are stored as bare digits, without the punctuation the editors display.
    EXPECT_EQ(banco_->Scalar("select EMP_FONE from TBEMPRESA").toString(), "3133334444");
    EXPECT_EQ(banco_->Scalar("select EMP_CEP from TBEMPRESA").toString(), "30160011");
    EXPECT_EQ(banco_->Scalar("select EMP_CIDADE from TBEMPRESA").toString(), "Belo Horizonte");
    // Preencher does not touch the freight type, so this value comes from the defaults of a new
    // record.
    EXPECT_EQ(banco_->Scalar("select EMP_TIPOFRETE from TBEMPRESA").toString(), "1");
    // An activity code left blank is stored as null, not as zero.
    EXPECT_TRUE(banco_->Scalar("select EMP_CNAE from TBEMPRESA").isNull());
    EXPECT_EQ(ConfigINI().Impressoras().Caixa(), "Caixa 1");
    EXPECT_EQ(ConfigINI().Impressoras().GS1(), "Zebra");

    // With the row there, a second registration as new is refused.
    TfrmEmpresaCadastro outra;
    // The refusal is an exception from Abrir itself, not a dialog, so the failure line is reached
    // only if Abrir accepted the second company.
    try {
        outra.Abrir(true);
        ADD_FAILURE() << "no error";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Já existe uma empresa cadastrada. Reabra a ficha."));
    }
}

// A mobile's ninth digit is kept and shown; the city is found typed without accents.
TEST_F(EmpresaCadastroTest, AMobileKeepsItsNinthDigitAndTheCityIsTypedWithoutAccents) {
    TfrmEmpresaCadastro f;
    f.Abrir(true);
    Preencher(f);
    Digitar(f, "EMP_FONE", "11987654321");
    // displayText includes the mask while the stored value does not: 11987654321 splits into area
    // code 11, then 98765 and 4321.
    EXPECT_EQ(Campo(f, "EMP_FONE")->displayText(), "(0xx11) 98765.4321");
    Escolher(f, "EMP_UF", "SP");
    auto* cidade = Campo<QComboBox>(f, "EMP_CIDADE");
    cidade->setFocus();
    // The name is typed instead of chosen by its data, so the lookup itself has to match plain
    // letters with the accented item.
    QTest::keyClicks(cidade, "sao paulo");
    EXPECT_EQ(cidade->currentText(), QString::fromUtf8("São Paulo"));
    // Preencher left a registration number and a CEP of MG. Both are checked against the state, so
    // they have to be replaced after the change to SP for the save to pass.
    Digitar(f, "EMP_INSCESTRG", "110042490114");
    Digitar(f, "EMP_CEP", "01310100");
    f.btConfirma->click();
    ASSERT_EQ(Linhas(), 1) << qPrintable(Avisos().join('\n'));
    EXPECT_EQ(banco_->Scalar("select EMP_FONE from TBEMPRESA").toString(), "11987654321");
    EXPECT_EQ(banco_->Scalar("select EMP_CIDADE from TBEMPRESA").toString(),
              QString::fromUtf8("São Paulo"));
}

// Cancelling must discard both destinations, the row and the printer in config.ini, and make the
// initial registration return false.
TEST_F(EmpresaCadastroTest, CancellingTheFirstRegistrationWritesNothing) {
    NaJanelaModal<TfrmEmpresaCadastro>([](TfrmEmpresaCadastro& f) {
        Preencher(f);
        f.EMP_IMPRESSORA_CAIXA->setCurrentText("Caixa 1");
        f.btCancela->click();
    });
    EXPECT_FALSE(CadastrarEmpresaInicial(nullptr));
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(ConfigINI().Impressoras().Caixa().isEmpty());
}

// One way to spoil an otherwise complete company, with the message expected and the field that
// should receive the focus.
struct TCasoValidacao {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores. The test body compares it to recognise the case that needs extra steps.
    const char* Nome;
    const char* Campo;  // the field typed over the complete company ("" for none)
    // An empty value with a field named clears that field.
    const char* Valor;
    const char* Inicio;  // the start of the message
    const char* Foco;    // the field that takes the focus ("" for none)
};

// Adds the case parameter to the common fixture.
class EmpresaRecusada : public EmpresaCadastroTest,
                        public ::testing::WithParamInterface<TCasoValidacao> {};

// Fills a valid company, applies one fault and confirms. The save has to stop at one message, keep
// the window open for correction and leave the table empty.
TEST_P(EmpresaRecusada, SaveShowsTheMessageAndWritesNothing) {
    const TCasoValidacao& caso = GetParam();
    TfrmEmpresaCadastro f;
    f.Abrir(true);
    // hasFocus holds only for a widget in the active window, so without showing and activating the
    // form the focus check below would fail even for a correct field.
    f.show();
    QApplication::setActiveWindow(&f);
    Preencher(f);
    // Marking the company as a service provider makes the CNAE required. The municipal
    // registration is filled as well, so that the message names the CNAE first.
    if (QString(caso.Nome) == "CnaeDeQuemPrestaServico") {
        Campo<QCheckBox>(f, "EMP_PRESTASERVICO")->setChecked(true);
        Digitar(f, "EMP_INSCMUNICIPAL", "12345");
    }
    // An empty string means the case has no field to type over.
    if (*caso.Campo) {
        Digitar(f, caso.Campo, QString::fromUtf8(caso.Valor));
    }
    f.btConfirma->click();
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(Avisos().size(), 1);
    EXPECT_TRUE(Avisos().at(0).startsWith(QString::fromUtf8(caso.Inicio)))
        << qPrintable(Avisos().at(0));
    if (*caso.Foco) {
        EXPECT_TRUE(Campo<QWidget>(f, caso.Foco)->hasFocus());
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Linhas(), 0);
}

// Each case departs from Preencher in one point. The invalid registration ends in 2 where the
// valid one ends in 1, and the CEP belongs to São Paulo while the state stays MG. The lambda turns
// Nome into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Casos, EmpresaRecusada,
    ::testing::Values(
        TCasoValidacao{"SemFone", "EMP_FONE", "", "Preencha os campos obrigatórios.\r\n\r\nFone",
                       ""},
        TCasoValidacao{"CnaeDeQuemPrestaServico", "", "",
                       "Preencha os campos obrigatórios.\r\n\r\nCNAE", ""},
        // An 11-character document is a CPF; the state registration is then not checked.
        TCasoValidacao{"CpfInvalido", "EMP_CNPJCPF", "12345678900", "CPF digitado inválido",
                       "EMP_CNPJCPF"},
        TCasoValidacao{"CnpjInvalido", "EMP_CNPJCPF", "11222333000100", "CNPJ digitado inválido",
                       "EMP_CNPJCPF"},
        TCasoValidacao{"InscricaoInvalida", "EMP_INSCESTRG", "0623079040082",
                       "a Inscrição Estadual digitada não é válida, ", "EMP_INSCESTRG"},
        TCasoValidacao{"CepDeOutroEstado", "EMP_CEP", "01001000", "o CEP digitado não é válido. ",
                       "EMP_CEP"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Works on one open window from top to bottom, so later checks depend on the edits made before
// them.
TEST_F(EmpresaCadastroTest, EditsOfTheStateAndRegimeFollowTheirRules) {
    CadastrarEmpresa();
    TfrmEmpresaCadastro f;
    f.Abrir(false);
    // Loading the stored row into the editors must not count as an edit.
    EXPECT_FALSE(f.EmEdicao());
    EXPECT_EQ(f.lbCodigo->text(), "1");
    Campo<QDoubleSpinBox>(f, "EMP_PC_CREDITO_ICMS_SN")->setValue(2.5);
    // Currency keeps four decimal places in its raw integer: 2.5 times 10000 is 25000.
    EXPECT_EQ(f.Valor("EMP_PC_CREDITO_ICMS_SN").value<Currency>(), Currency::FromRaw(25000));

    // click is used so that the button reacts as to a user. Regime N has no credit percentage, so
    // the 2.5 set above is reset to zero in the record and on screen, and the editor is disabled.
    Campo<QRadioButton>(f, "EMP_REGIMETRIBUTARIO_N")->click();
    EXPECT_EQ(f.Valor("EMP_REGIMETRIBUTARIO").toString(), "N");
    EXPECT_EQ(f.Valor("EMP_PC_CREDITO_ICMS_SN").value<Currency>(), Currency());
    EXPECT_EQ(Campo<QDoubleSpinBox>(f, "EMP_PC_CREDITO_ICMS_SN")->value(), 0.0);
    EXPECT_FALSE(Campo<QDoubleSpinBox>(f, "EMP_PC_CREDITO_ICMS_SN")->isEnabled());

    Escolher(f, "EMP_UF", "SP");
    // Belo Horizonte does not belong to SP, so the city becomes null instead of keeping a name
    // outside the new list.
    EXPECT_TRUE(f.Valor("EMP_CIDADE").isNull());
    EXPECT_GE(Campo<QComboBox>(f, "EMP_CIDADE")->findData("Campinas"), 0);
    // findData gives -1 for an absent item: the old state's cities have been replaced, not added
    // to.
    EXPECT_LT(Campo<QComboBox>(f, "EMP_CIDADE")->findData("Belo Horizonte"), 0);

    // A negative series is refused and leaves the stored one.
    Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(-1);
    ASSERT_EQ(Avisos().size(), 1);
    EXPECT_EQ(Avisos().at(0),
              QString::fromUtf8("Número de série da nota fiscal inválido, digita um valor maior "
                                "ou igual a 0(zero)."));
    // Still the 1 saved by Preencher.
    EXPECT_EQ(f.Valor("EMP_MDFE_SERIE").toInt(), 1);
    // The refused value does not cancel the edit already under way with the regime and state
    // changes.
    EXPECT_TRUE(f.EmEdicao());

    // The e-mail is kept in lower case; the carnê note in one upper-case line.
    Digitar(f, "EMP_EMAIL", "Loja@Exemplo.com.br");
    EXPECT_EQ(f.Valor("EMP_EMAIL").toString(), "loja@exemplo.com.br");
    // The editor is rewritten too, so the screen and the record agree.
    EXPECT_EQ(Campo(f, "EMP_EMAIL")->text(), "loja@exemplo.com.br");
    // setText does not emit textEdited, so the signal is sent by hand to make the window take the
    // text.
    Campo(f, "EMP_OBSCARNE")->setText("pagar em dia");
    emit Campo(f, "EMP_OBSCARNE")->textEdited("pagar em dia");
    EXPECT_EQ(f.Valor("EMP_OBSCARNE").toString(), "PAGAR EM DIA");
}

TEST_F(EmpresaCadastroTest, TypedCnaeMustBeRegisteredAndTheSearchFillsIt) {
    CadastrarEmpresa();
    // Stands in for the search window and returns a code at once; TearDown removes it again.
    TfrmEmpresaCadastro::DefinirBuscaCNAE([](QWidget*) { return qint64(111302); });
    TfrmEmpresaCadastro f;
    f.Abrir(false);
    f.show();
    QLineEdit* cnae = Campo(f, "EMP_CNAE");
    Digitar(f, "EMP_CNAE", "9999999");
    // Key clicks do not leave the field, so the end of editing, where the code is looked up, is
    // signalled by hand.
    emit cnae->editingFinished();
    ASSERT_EQ(Avisos().size(), 1);
    EXPECT_EQ(Avisos().at(0), QString::fromUtf8("Código do CNAE digitado inválido!"));
    // A refused code is dropped from both the record and the editor, not left for the save to
    // find.
    EXPECT_TRUE(f.Valor("EMP_CNAE").isNull());
    EXPECT_TRUE(cnae->text().isEmpty());

    Digitar(f, "EMP_CNAE", "111301");
    emit cnae->editingFinished();
    EXPECT_EQ(f.Valor("EMP_CNAE").toInt(), 111301);
    // A value below 1 is accepted as typed (and stored as null).
    Digitar(f, "EMP_CNAE", "0");
    emit cnae->editingFinished();
    // toInt reads a null as 0, so this holds for the null that is stored.
    EXPECT_EQ(f.Valor("EMP_CNAE").toInt(), 0);
    // Still the single warning of 9999999: neither 111301 nor 0 added another.
    EXPECT_EQ(Avisos().size(), 1);

    ASSERT_TRUE(f.btBuscarCNAE->isEnabled());
    // The result of the search goes into the editor and the record alike, so the save below writes
    // 111302 with nothing typed.
    f.btBuscarCNAE->click();
    EXPECT_EQ(cnae->text(), "111302");
    f.btConfirma->click();
    EXPECT_EQ(banco_->Scalar("select EMP_CNAE from TBEMPRESA").toInt(), 111302);
}

// The save compares an edited column with the value loaded when the window opened. Another value
// in the database by then means a conflict, and the user's text must neither be written nor lost
// from the screen.
TEST_F(EmpresaCadastroTest, ConcurrentChangeOfTheSameColumnFailsAndKeepsTheUserValue) {
    CadastrarEmpresa();
    TfrmEmpresaCadastro f;
    f.Abrir(false);
    f.show();
    Digitar(f, "EMP_NOMEFANTASIA", "NOME DO USUARIO");
    Digitar(f, "EMP_BAIRRO", "FUNCIONARIOS");
    // Another workstation changes the same column meanwhile.
    banco_->Exec("update TBEMPRESA set EMP_NOMEFANTASIA = 'OUTRA ESTACAO' where EMP_IDEMPRESA = 1");
    f.btConfirma->click();
    ASSERT_EQ(Avisos().size(), 1);
    EXPECT_TRUE(Avisos().at(0).startsWith(QString::fromUtf8("Não foi possível gravar a empresa. ")))
        << qPrintable(Avisos().at(0));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Campo(f, "EMP_NOMEFANTASIA")->text(), "NOME DO USUARIO");
    EXPECT_EQ(banco_->Scalar("select EMP_NOMEFANTASIA from TBEMPRESA").toString(), "OUTRA ESTACAO");
    // The district had no conflict of its own, yet it is not written either: the save succeeds or
    // fails as a whole.
    EXPECT_EQ(banco_->Scalar("select EMP_BAIRRO from TBEMPRESA").toString(), "CENTRO");
}

// Only edited columns take part in the save, so a change made elsewhere to a column this user left
// alone neither blocks it nor is overwritten.
TEST_F(EmpresaCadastroTest, ConcurrentChangeOfAnotherColumnIsKeptBesideTheEdit) {
    CadastrarEmpresa();
    int atualizacoes = 0;
    // The callback is expected exactly once, after the successful save.
    TfrmEmpresaCadastro* f = AbrirCadastroEmpresa([&atualizacoes] { ++atualizacoes; });
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about the
    // window after it has gone.
    QPointer<TfrmEmpresaCadastro> aberta(f);
    Digitar(*f, "EMP_NOMEFANTASIA", "NOVO NOME");
    banco_->Exec("update TBEMPRESA set EMP_BAIRRO = 'SAVASSI' where EMP_IDEMPRESA = 1");
    f->btConfirma->click();
    EXPECT_TRUE(Avisos().isEmpty()) << qPrintable(Avisos().join('\n'));
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_EQ(banco_->Scalar("select EMP_NOMEFANTASIA from TBEMPRESA").toString(), "NOVO NOME");
    EXPECT_EQ(banco_->Scalar("select EMP_BAIRRO from TBEMPRESA").toString(), "SAVASSI");
    // Confirming closes the window, but its deletion is only queued; it has to be delivered before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
}

TEST_F(EmpresaCadastroTest, TabWithUnsavedChangesRefusesToClose) {
    CadastrarEmpresa();
    // The main window must exist before AbrirCadastroEmpresa is called, for the form to open as
    // one of its tabs.
    TfrmPrincipalAbas principal;
    principal.show();
    TfrmEmpresaCadastro* f = AbrirCadastroEmpresa({});
    QPointer<TfrmEmpresaCadastro> aberta(f);
    ASSERT_EQ(principal.Abas().size(), 1);
    // Asked again, the open tab is the answer.
    EXPECT_EQ(AbrirCadastroEmpresa({}), f);
    // The form sits inside an MDI subwindow, and closing that subwindow is what closing the tab
    // amounts to.
    auto* aba = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(aba, nullptr);
    Digitar(*f, "EMP_BAIRRO", "LOURDES");
    aba->close();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos.at(0).Titulo, "Cadastro de Empresa");
    EXPECT_EQ(janelas_->Dialogos.at(0).Mensagem,
              QString::fromUtf8("Salve ou cancele a edição antes de fechar a aba."));
    // The close was refused, so the form and its edit are still there.
    EXPECT_EQ(principal.Abas().size(), 1);
    // Cancel drops the edit and closes the tab without a further question.
    f->btCancela->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
    EXPECT_EQ(banco_->Scalar("select EMP_BAIRRO from TBEMPRESA").toString(), "CENTRO");

    // Without changes the tab closes at once.
    QPointer<TfrmEmpresaCadastro> segunda(AbrirCadastroEmpresa({}));
    ASSERT_EQ(principal.Abas().size(), 1);
    principal.mdiAbas->subWindowList().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(segunda.isNull());
    // Still the one dialog from the refused close; the second close asked nothing.
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

// The signature is a text built from the form's contents. Comparing it with an earlier one tells
// whether anything differs, including when a change has been undone.
TEST_F(EmpresaCadastroTest, SignatureFollowsEditsAndPrintersAndReturnsAfterDiscard) {
    CadastrarEmpresa();
    TfrmEmpresaCadastro f;
    f.PrepararNaCentral();
    const QString original = f.AssinaturaDados();
    // Each value here is preceded by its length and a colon: 1:1 is the company code, 17: goes
    // before LOJA EXEMPLO LTDA and 12: before LOJA EXEMPLO. The lengths keep neighbouring values
    // from running together.
    EXPECT_TRUE(original.startsWith("1:117:LOJA EXEMPLO LTDA12:LOJA EXEMPLO"))
        << qPrintable(original);
    // No printer has been chosen yet, and the text ends in four characters of code 1 with nothing
    // between them.
    EXPECT_TRUE(original.endsWith(QString(QChar(1)) + QChar(1) + QChar(1) + QChar(1)));
    Digitar(f, "EMP_COMPLEMENTO", "SALA 2");
    EXPECT_NE(f.AssinaturaDados(), original);
    f.DescartarAlteracoes();
    EXPECT_EQ(f.AssinaturaDados(), original);
    EXPECT_TRUE(Campo(f, "EMP_COMPLEMENTO")->text().isEmpty());
    // A printer belongs to config.ini and not to the row, but choosing one still counts as an
    // unsaved change.
    f.EMP_IMPRESSORA_COPA->setCurrentText("Copa");
    EXPECT_NE(f.AssinaturaDados(), original);
    EXPECT_TRUE(f.EmEdicao());

    // Saved from the centre: confirmed, and the window stays.
    EXPECT_TRUE(f.GravarConfiguracao());
    EXPECT_EQ(ConfigINI().Impressoras().Copa(), "Copa");
    EXPECT_FALSE(f.EmEdicao());
    // With a required field emptied the save returns false, and the number already stored remains.
    Digitar(f, "EMP_FONE", "");
    EXPECT_FALSE(f.GravarConfiguracao());
    EXPECT_EQ(banco_->Scalar("select EMP_FONE from TBEMPRESA").toString(), "3133334444");
}

// DadosImpressao reads the editors during an edit and the stored row otherwise, so a user can
// print what is on the screen before saving it.
TEST_F(EmpresaCadastroTest, PrintShowsTheScreenWhileEditingAndTheDatabaseOtherwise) {
    CadastrarEmpresa();
    TfrmEmpresaCadastro f;
    f.Abrir(false);
    EXPECT_EQ(f.DadosImpressao().NomeFantasia, "LOJA EXEMPLO");
    Digitar(f, "EMP_NOMEFANTASIA", "NAO GRAVADO");
    EXPECT_EQ(f.DadosImpressao().NomeFantasia, "NAO GRAVADO");

    // The modal preview of the window, exported to PDF.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("empresa.pdf");
    bool exportado = false;
    // Capturing by reference works because the click below returns only after the preview has
    // closed, while pdf and exportado are still alive.
    NaJanelaModal<TfrmPreviaCadastroEmpresa>([&](TfrmPreviaCadastroEmpresa& previa) {
        EXPECT_TRUE(previa.windowTitle().startsWith("Dados da Empresa"));
        EXPECT_TRUE(previa.PodeExportar());
        previa.GerarPrevia();
        exportado = previa.ExportarPDF(pdf);
        // Closes the preview; without it the click on the print button would not return.
        previa.SairClick();
    });
    f.btImprimirDados->click();
    // Stays false if the preview did not open at all, so this covers that case as well as a failed
    // export.
    ASSERT_TRUE(exportado) << qPrintable(Avisos().join('\n'));
    const QString texto = platform::report::testing::PdfText(pdf);
    // The trade name is the unsaved one. The two documents are printed formatted, 11222333000181
    // as 11.222.333/0001-81, while phone and CEP come out as the stored digits.
    for (const char* esperado :
         {"DADOS DA EMPRESA", "Razao Social:", "LOJA EXEMPLO LTDA", "Nome Fantasia:", "NAO GRAVADO",
          "CNPJ/CPF:", "11.222.333/0001-81", "Insc.Est/RG:", "062.307.904/0081",
          "Telefone:", "3133334444", "Endereço:", "RUA DA BAHIA, 1000", "Bairro:", "CENTRO",
          "Cidade/UF:", "Belo Horizonte/MG", "CEP:", "30160011"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
    }
}

// From a tab the preview opens as another tab and goes through the check of the user's right,
// unlike the modal preview of a free window.
TEST_F(EmpresaCadastroTest, PrintFromATabOpensTheReportTabForUsersWithTheRight) {
    CadastrarEmpresa();
    const int comDireito = banco_->InserirUsuario("COMDIREITO", "x");
    banco_->Direito(comDireito, "navi_configEmpresa", "S", "S", "S", "S", "S");
    const int semDireito = banco_->InserirUsuario("SEMDIREITO", "x");
    TfrmPrincipalAbas principal;
    principal.show();
    // The user without the right goes first: both share one main window, and a preview tab left by
    // the other user would spoil the check for none.
    for (const int usuario : {semDireito, comDireito}) {
        // A session is created, started and ended in each round, so the right is looked up for the
        // current user.
        CriarUsuarioSessao();
        IniciarUsuarioSessao(usuario);
        TfrmEmpresaCadastro* f = AbrirCadastroEmpresa({});
        f->ImprimirDados();
        QList<TfrmPreviaCadastroEmpresa*> previas;
        // The registration form is a tab as well, so previews are picked out by type.
        for (QWidget* aba : principal.Abas()) {
            if (auto* p = qobject_cast<TfrmPreviaCadastroEmpresa*>(aba)) {
                previas << p;
            }
        }
        if (usuario == semDireito) {
            EXPECT_TRUE(previas.isEmpty());
        } else {
            ASSERT_EQ(previas.size(), 1);
            EXPECT_EQ(previas.at(0)->Dados().RazaoSocial, "LOJA EXEMPLO LTDA");
            EXPECT_EQ(previas.at(0)->Dados().Cidade, "Belo Horizonte");
        }
        EncerrarUsuarioSessao();
    }
    // Lacking the right is silent: no preview and no dialog.
    EXPECT_TRUE(Avisos().isEmpty()) << qPrintable(Avisos().join('\n'));
}

// Two separate situations: a dataset without rows, and a form whose row has been deleted.
TEST_F(EmpresaCadastroTest, ReportOfNoCompanyPrintsNothingAndMissingRowWarns) {
    TdmRelatorioCadastroEmpresa dm;
    // Loaded with blank data only to obtain the report's field list. The dataset is named Empresa
    // but looked up as EMPRESA.
    const auto relatorio = dm.Carregar({});
    auto vazio = std::make_shared<platform::report::ReportDataset>(
        "Empresa", relatorio->Dados.datasets.value("EMPRESA")->Fields());
    platform::report::ReportData dados;
    dados.Add(vazio);
    const auto preparado =
        platform::report::PrepareReport(TdmRelatorioCadastroEmpresa::Relatorio(), dados);
    // Passes with no pages at all, or with pages that have nothing on them.
    for (int p = 0; p < preparado.PageCount(); ++p) {
        EXPECT_TRUE(preparado.Page(p).items.empty());
    }

    // Printing a company whose row is gone meanwhile is a warning.
    CadastrarEmpresa();
    TfrmEmpresaCadastro f;
    f.Abrir(false);
    banco_->Exec("delete from TBEMPRESA");
    // No edit is under way, so the data is read from the table, where the row no longer exists.
    f.ImprimirDados();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos.at(0).Titulo, "Dados da Empresa");
    EXPECT_EQ(janelas_->Dialogos.at(0).Mensagem,
              QString::fromUtf8("Empresa não encontrada para impressão."));
}

// A phone field of the company's windows: the window opened as the user opens it and the
// editor's name.
struct CasoTelefone {
    // Holds the window's name for the test output and the mobile number to type.
    testsupport::TCasoTelefoneJanela caso;
    // A function and not a window, because cases are built when tests are registered, before SetUp
    // has prepared the database.
    std::function<std::unique_ptr<QWidget>()> abrir;
    const char* campo;
};

// Found by the test library through the parameter's type; failures then show the window and field
// instead of raw bytes.
void PrintTo(const CasoTelefone& c, std::ostream* os) {
    *os << c.caso.janela << ' ' << c.campo;
}

// Reuses the company fixture, so the windows open over a prepared database and ini file.
class TelefonesCadastroTest : public EmpresaCadastroTest,
                              public ::testing::WithParamInterface<CasoTelefone> {};

// Every phone editor keeps a mobile's nine digits after the area code, shown five and four,
// and a landline's eight as before.
TEST_P(TelefonesCadastroTest, APhoneFieldKeepsANineDigitMobile) {
    const CasoTelefone& c = GetParam();
    std::unique_ptr<QWidget> janela = c.abrir();
    janela->resize(1366, 768);
    janela->show();
    auto* campo = janela->findChild<QLineEdit*>(QString::fromLatin1(c.campo));
    ASSERT_NE(campo, nullptr) << c.campo;
    const QString numero = QString::fromLatin1(c.caso.numero);
    // The same editor takes the mobile first and then a landline, so it must also go back from
    // nine digits to eight.
    testsupport::EsperarCelularDigitado(*campo, numero);
    EXPECT_EQ(testsupport::DigitarTelefone(*campo, QStringLiteral("3133334444")),
              QStringLiteral("3133334444"));
}

// Opening as new works because the test's database has no company yet; with one stored,
// Abrir(true) would throw.
std::unique_ptr<QWidget> Empresa() {
    auto f = std::make_unique<TfrmEmpresaCadastro>();
    f->Abrir(true);
    return f;
}
std::unique_ptr<QWidget> Contador() {
    return std::make_unique<TfrmContadorCadastro>();
}

// The accountant's window appears twice because it has two phone editors, FONE and FAX.
INSTANTIATE_TEST_SUITE_P(
    Janelas, TelefonesCadastroTest,
    ::testing::Values(CasoTelefone{{"empresa", "11987654321"}, Empresa, "EMP_FONE"},
                      CasoTelefone{{"contador", "31987654321"}, Contador, "FONE"},
                      CasoTelefone{{"contador", "31987654321"}, Contador, "FAX"}));

}  // namespace
}  // namespace framework
