#pragma once
// The fixture of the first-day journey through backoffice's windows: the program on a database
// as dbinit makes it, the helpers that type into windows as the user does, and the steps of the
// day, each in a file of its own, sharing what the earlier steps made (test support).

#include "apps/backoffice/programa_backoffice_teste.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/forms/ui/frm_identificacao_cadastro.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "platform/base/currency.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "sales/orders/ui/frm_pedido_manutencao.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/rtc/ui/frm_rtc_regra.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"
#include "tax/tabelaipi/ui/frm_tabela_ipi.h"
#include "tax/tabelapiscofins/ui/frm_tabela_pis_cofins.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace backoffice::teste {

template <class T = QLineEdit>
inline T* Campo(QWidget& janela, const QString& nome) {
    T* c = janela.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << qPrintable(nome);
    return c;
}

// Types the text into the box as the user does: the old content selected and replaced.
inline void Digitar(QLineEdit* e, const QString& texto) {
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
    // Leaving the field, as Tab does.
    emit e->editingFinished();
}

inline void Escolher(QComboBox* c, const QVariant& valor) {
    ASSERT_NE(c, nullptr);
    const int i = c->findData(valor);
    ASSERT_GE(i, 0) << qPrintable(valor.toString());
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Acts on the modal window of class T once it shows (looked for every 50 ms for 10 s); a modal
// window of another class, or this one still open after the action, is rejected so that the
// test goes on and reports instead of waiting for ever.
template <class T>
inline void NaJanelaModal(std::function<void(T&)> acao) {
    auto* relogio = new QTimer;
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(relogio, &QTimer::timeout, [relogio, tentativas, acao] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tentativas > 200)
                relogio->deleteLater();
            return;
        }
        relogio->stop();
        relogio->deleteLater();
        if (auto* janela = qobject_cast<T*>(modal)) {
            acao(*janela);
            QApplication::processEvents();
        } else {
            ADD_FAILURE() << "modal window of another class: " << modal->metaObject()->className()
                          << " " << qPrintable(modal->windowTitle());
        }
        if (QWidget* aberta = QApplication::activeModalWidget(); aberta == modal) {
            ADD_FAILURE() << "the modal window stayed open: " << qPrintable(modal->windowTitle());
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        }
    });
    relogio->start(50);
}

inline void EscolherTexto(QComboBox* c, const QString& texto) {
    ASSERT_NE(c, nullptr);
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << qPrintable(texto) << " among " << c->count();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// "Salvar tudo" as the user presses it: once the centre's check of the edits (every 300 ms)
// has enabled it; a click before that does nothing.
inline void SalvarTudo(framework::TfrmCentralConfiguracoes& central) {
    QElapsedTimer espera;
    espera.start();
    while (!central.SalvarTudo->isEnabled() && espera.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_TRUE(central.SalvarTudo->isEnabled()) << "nothing to save";
    central.SalvarTudo->click();
    QApplication::processEvents();
}

// The tab embedded in the main window: its frame is one of the main window's tabs.
inline bool NaJanelaPrincipal(QWidget* aba, QWidget* principal) {
    for (QWidget* w = aba; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w))
            return principal->isAncestorOf(w);
    return false;
}

// The company typed into the window that the main window's first start opens. A text left
// empty and a choice left out are not touched in the window.
struct PrimeiraEmpresa {
    QString razaoSocial{};
    QString nomeFantasia{};
    QString cnpjCpf{};
    QString inscricaoEstadual{};
    QString inscricaoMunicipal{};
    QString fone{};
    QString endereco{};
    QString numero{};
    QString bairro{};
    QString uf{};
    QString cidade{};
    QString cep{};
    QString responsavel{};
    int serieMDFe = 1;
    QString regimeTributario{};  // the suffix of the regime's button ("S": Simples Nacional)
    QString utilizaOS{};         // the suffix of the service order's button
    bool vendeSemEstoque = false;
    bool vendeSemEstoquePreVenda = false;
};

class JornadaBackoffice : public ProgramaBackofficeTest {
protected:
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        ProgramaBackofficeTest::SetUp();
    }
    // The master's session and the main window at 1366x768.
    void Entrar() {
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
        CriarPrincipal();
        principal_->resize(1366, 768);
        principal_->show();
        QApplication::processEvents();
    }
    // The first start on a database as dbinit makes it: the company it asks for typed into its
    // window, then the master's session.
    void EntrarComPrimeiraEmpresa(const PrimeiraEmpresa& e) {
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 0)
            << "a database as dbinit makes";
        NaJanelaModal<framework::TfrmEmpresaCadastro>([e](framework::TfrmEmpresaCadastro& f) {
            const auto digitar = [&f](const char* campo, const QString& texto) {
                if (!texto.isEmpty())
                    Digitar(Campo(f, campo), texto);
            };
            const auto marcar = [&f](const QString& botao) {
                if (auto* b = Campo<QAbstractButton>(f, botao))
                    b->click();
            };
            digitar("EMP_RAZAOSOCIAL", e.razaoSocial);
            digitar("EMP_NOMEFANTASIA", e.nomeFantasia);
            digitar("EMP_CNPJCPF", e.cnpjCpf);
            digitar("EMP_INSCESTRG", e.inscricaoEstadual);
            digitar("EMP_INSCMUNICIPAL", e.inscricaoMunicipal);
            digitar("EMP_FONE", e.fone);
            digitar("EMP_ENDERECO", e.endereco);
            digitar("EMP_NUMERO", e.numero);
            digitar("EMP_BAIRRO", e.bairro);
            Escolher(Campo<QComboBox>(f, "EMP_UF"), e.uf);
            Escolher(Campo<QComboBox>(f, "EMP_CIDADE"), e.cidade);
            digitar("EMP_CEP", e.cep);
            digitar("EMP_RESPONSAVEL", e.responsavel);
            Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(e.serieMDFe);
            if (!e.regimeTributario.isEmpty())
                marcar(QStringLiteral("EMP_REGIMETRIBUTARIO_") + e.regimeTributario);
            if (!e.utilizaOS.isEmpty())
                marcar(QStringLiteral("EMP_UTILIZAOS_") + e.utilizaOS);
            if (e.vendeSemEstoque)
                Campo<QCheckBox>(f, "EMP_VENDESEMESTOQUE")->setChecked(true);
            if (e.vendeSemEstoquePreVenda)
                Campo<QCheckBox>(f, "EMP_VENDESEMESTOQUE_PREVENDA")->setChecked(true);
            f.btConfirma->click();
        });
        Entrar();
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 1) << qPrintable(Mensagens());
    }
    // The tab of class T the menu item opened (the only one).
    template <class T>
    T* AbrirMenu(const QString& botao) {
        principal_->ExecutarItemMenu(QStringLiteral("navi_") + botao);
        QApplication::processEvents();
        const QList<T*> abas = principal_->findChildren<T*>();
        EXPECT_EQ(abas.size(), 1) << qPrintable(botao) << " " << qPrintable(Mensagens());
        return abas.isEmpty() ? nullptr : abas.first();
    }
    // A tab of class T added to the main window as its list adds it, inside the main window.
    template <class T>
    T* NovaAba() {
        auto* aba = new T(principal_.get());
        principal_->AdicionarAba(aba);
        QApplication::processEvents();
        EXPECT_TRUE(NaJanelaPrincipal(aba, principal_.get())) << aba->windowTitle().toStdString();
        return aba;
    }
    // The settings centre opened from the main window (the only one) on the page given.
    framework::TfrmCentralConfiguracoes* CentralNaPagina(
        framework::TfrmCentralConfiguracoes::Pagina pagina) {
        principal_->AbrirCentralConfiguracoes();
        QApplication::processEvents();
        const auto centrais = principal_->findChildren<framework::TfrmCentralConfiguracoes*>();
        EXPECT_EQ(centrais.size(), 1) << qPrintable(Mensagens());
        if (centrais.size() != 1)
            return nullptr;
        centrais.first()->SelecionarSecao(pagina);
        QApplication::processEvents();
        return centrais.first();
    }
    // The settings centre on its "NF-e" page, and that page's editor (null when either is
    // missing, which the test is told).
    invoicing::TfrmNFEletronicaConfig* PaginaNFe(framework::TfrmCentralConfiguracoes*& central) {
        central = CentralNaPagina(framework::TfrmCentralConfiguracoes::pgNFe);
        auto* nfe = central ? dynamic_cast<invoicing::TfrmNFEletronicaConfig*>(
                                  central->Editor(framework::TEditor::edNFe))
                            : nullptr;
        EXPECT_NE(nfe, nullptr) << qPrintable(Mensagens());
        return nfe;
    }
    // A brand typed in "Marcas" ("Novo cadastro", Enter in the description saves): its code,
    // 0 when it was not saved (the test is told).
    int MarcaDigitada(const QString& descricao) {
        auto* marcas =
            AbrirMenu<registrations::TfrmMarcaManutencaoAba>(QStringLiteral("btnCadMarca"));
        if (!marcas)
            return 0;
        marcas->cad_Novo->trigger();
        QApplication::processEvents();
        auto* marca =
            dynamic_cast<framework::TfrmIdentificacaoCadastroAba*>(marcas->CadastroExibido());
        EXPECT_NE(marca, nullptr) << qPrintable(Mensagens());
        if (!marca)
            return 0;
        EXPECT_TRUE(marca->lbDescTela->text().startsWith(QString::fromUtf8("Novo cadastro")))
            << qPrintable(marca->lbDescTela->text());
        Digitar(marca->edDescricao, descricao);
        QTest::keyClick(marca->edDescricao, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(marcas->CadastroExibido(), nullptr) << qPrintable(Mensagens());
        const int codigo =
            Valor("select MAR_IDMARCA from TBMARCA where MAR_DESCRICAO = ?", {descricao}).toInt();
        EXPECT_GT(codigo, 0) << qPrintable(descricao);
        janelas_->Dialogos.clear();
        FecharAba(marcas);
        return codigo;
    }
    // "Regras da Reforma Tributária" opened from its menu item with "Novo" and the rule of the
    // classification 000001 typed in: full taxation from January of this year, CST 000, IBS
    // 0,1 %, CBS 0,9 %. The caller adds what its document needs and confirms; nullptr when the
    // tab did not open (the test is told).
    tax::TfrmRTCRegraCadastro* RegraRTCIntegralDigitada(tax::TfrmRTCRegraManutencao*& regras) {
        regras = AbrirMenu<tax::TfrmRTCRegraManutencao>(QStringLiteral("btnCadRegrasRTC"));
        if (!regras)
            return nullptr;
        regras->cad_Novo->trigger();
        QApplication::processEvents();
        auto* regra = dynamic_cast<tax::TfrmRTCRegraCadastro*>(regras->CadastroExibido());
        EXPECT_NE(regra, nullptr) << qPrintable(Mensagens());
        if (!regra)
            return nullptr;
        regra->cbClassificacao->setEditText("000001");
        Digitar(regra->edDescricao, "TRIBUTACAO INTEGRAL");
        regra->edInicio->DefinirData(QDate(QDate::currentDate().year(), 1, 1));
        Digitar(regra->edCST, "000");
        Digitar(regra->edPercentuais[0], "0,1");
        Digitar(regra->edPercentuais[1], "0");
        Digitar(regra->edPercentuais[2], "0,9");
        return regra;
    }
    // The order exported to a note from its list, the question answered "Sim": the order is
    // then "N", and `nota` the note made of it.
    void PedidoExportadoParaNota(sales::TfrmPedidoManutencao* pedidos, int numeroPedido,
                                 int& nota) {
        janelas_->Dialogos.clear();
        pedidos->AtualizarLista();
        ASSERT_TRUE(pedidos->Lista.Locate({"ID_PEDIDO"}, {numeroPedido}));
        pedidos->gridDados->Recarregar();
        pedidos->AtualizarAcoes();
        janelas_->ResponderDialogo(framework::mrYes);
        pedidos->cad_Exportar_NFClick();
        QApplication::processEvents();
        EXPECT_EQ(Valor("select SITUACAO from TB_PEDIDO where ID_PEDIDO = ?", {numeroPedido})
                      .toString()
                      .trimmed(),
                  "N")
            << qPrintable(Mensagens());
        nota = Valor("select max(NFS_IDNFSAIDA) from TBNFSAIDA").toInt();
    }
    // A tax table typed in the window its menu item opens ("btnTabelaIPI", "btnTabelaPIS",
    // "btnTabelaCOFINS"): "Novo", its CST and description, confirmed; the list then closed.
    void TabelaFiscalDigitada(const QString& botao, const QString& descricao, const QString& cst) {
        SCOPED_TRACE(qPrintable(botao));
        principal_->ExecutarItemMenu(QStringLiteral("navi_") + botao);
        QApplication::processEvents();
        framework::TfrmBasicaManutencao* lista = nullptr;
        for (auto* l : principal_->findChildren<framework::TfrmBasicaManutencao*>())
            if (l->isVisible() && (qobject_cast<tax::TfrmTabelaIPIManutencaoAba*>(l) ||
                                   qobject_cast<tax::TfrmTabelaPisCofinsManutencaoAba*>(l)))
                lista = l;
        ASSERT_NE(lista, nullptr) << qPrintable(Mensagens());
        lista->cad_Novo->trigger();
        QApplication::processEvents();
        QWidget* aba = lista->CadastroExibido();
        ASSERT_NE(aba, nullptr) << qPrintable(Mensagens());
        if (auto* ipi = qobject_cast<tax::TfrmTabelaIPICadastroAba*>(aba)) {
            Digitar(ipi->edDescricao, descricao);
            Escolher(ipi->cbCST, cst);
            ipi->btConfirma->click();
        } else if (auto* pc = qobject_cast<tax::TfrmTabelaPisCofinsCadastroAba*>(aba)) {
            Escolher(pc->cbCST, cst);
            Digitar(pc->edDescricao, descricao);
            pc->btConfirma->click();
        } else {
            FAIL() << aba->metaObject()->className();
        }
        QApplication::processEvents();
        EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
        lista->close();
        QApplication::processEvents();
    }
    // A company customer typed in "Clientes", its address without the number.
    int ClienteDigitado() {
        auto* clientes =
            AbrirMenu<registrations::TfrmClienteManutencao>(QStringLiteral("btnCadCliente"));
        EXPECT_NE(clientes, nullptr);
        if (!clientes)
            return 0;
        clientes->cad_Novo->trigger();
        QApplication::processEvents();
        registrations::TfrmClienteCadastro* c = clientes->Editor();
        EXPECT_NE(c, nullptr) << qPrintable(Mensagens());
        if (!c)
            return 0;
        if (!c->chkPessoaJuridica->isChecked())
            c->chkPessoaJuridica->click();
        Escolher(c->cbUF, "SP");
        Digitar(c->edRazaoSocial, "agencia azul ltda");
        Digitar(c->edCNPJCPF, "11444777000161");
        EscolherTexto(c->cbCidade, QString::fromUtf8("São Paulo"));
        Digitar(qobject_cast<QLineEdit*>(c->Editor(QStringLiteral("CLI_ENDERECO"))), "RUA AUGUSTA");
        Digitar(qobject_cast<QLineEdit*>(c->Editor(QStringLiteral("CLI_ENDBAIRRO"))), "CONSOLACAO");
        Digitar(c->edCEP, "01305000");
        c->btConfirma->click();
        QApplication::processEvents();
        EXPECT_EQ(clientes->Editor(), nullptr) << qPrintable(Mensagens());
        const int codigo = clientes->CodigoSelecionado();
        EXPECT_GT(codigo, 0);
        janelas_->Dialogos.clear();
        FecharAba(clientes);
        return codigo;
    }

    // The customer's number completed in "Clientes".
    void CompletarEnderecoCliente(int codigo) {
        auto* clientes =
            AbrirMenu<registrations::TfrmClienteManutencao>(QStringLiteral("btnCadCliente"));
        ASSERT_NE(clientes, nullptr);
        ASSERT_TRUE(clientes->Lista.Locate({QStringLiteral("CLI_IDCLIENTE")}, {codigo}));
        clientes->cad_Editar->trigger();
        QApplication::processEvents();
        registrations::TfrmClienteCadastro* c = clientes->Editor();
        ASSERT_NE(c, nullptr) << qPrintable(Mensagens());
        Digitar(qobject_cast<QLineEdit*>(c->Editor(QStringLiteral("CLI_ENDNUMERO"))), "50");
        c->btConfirma->click();
        QApplication::processEvents();
        EXPECT_EQ(clientes->Editor(), nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(Valor("select CLI_ENDNUMERO from TBCLIENTE where CLI_IDCLIENTE = :C", {codigo})
                      .toString(),
                  QStringLiteral("50"));
        janelas_->Dialogos.clear();
        FecharAba(clientes);
    }

    // "Tipo de serviço" of the product picked with its "...": "Análise e desenvolvimento de
    // sistemas" clicked in the tree under its group, opened, and confirmed.
    void TipoServicoEscolhido(products::TfrmProdutoCadastroAba& p) {
        ASSERT_TRUE(p.btTipoServico->isEnabled());
        NaJanelaModal<tax::TfrmTipoServicoBusca>([](tax::TfrmTipoServicoBusca& busca) {
            QTreeWidgetItem* tipo = nullptr;
            for (QTreeWidgetItemIterator it(busca.tvServicos); *it && !tipo; ++it)
                if ((*it)->text(1) == QString::fromUtf8("Análise e desenvolvimento de sistemas"))
                    tipo = *it;
            ASSERT_NE(tipo, nullptr) << busca.tvServicos->topLevelItemCount();
            if (tipo->parent())
                tipo->parent()->setExpanded(true);
            busca.tvServicos->scrollToItem(tipo);
            QTest::mouseClick(busca.tvServicos->viewport(), Qt::LeftButton, {},
                              busca.tvServicos->visualItemRect(tipo).center());
            ASSERT_TRUE(busca.btConfirma->isEnabled());
            QTest::mouseClick(busca.btConfirma, Qt::LeftButton);
        });
        QTest::mouseClick(p.btTipoServico, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_GT(qobject_cast<QLineEdit*>(p.Editor("PROD_IDTIPOSERVICO"))->text().toInt(), 0)
            << qPrintable(Mensagens());
    }
    // A new product opened in "Produtos" with what every product needs typed: its description,
    // the unit "UN", the brand, department 1 and section 1. Null (with the failure recorded) when
    // the list or its editor did not open.
    products::TfrmProdutoCadastroAba* NovoProdutoDigitado(
        products::TfrmProdutoManutencao*& produtos, const char* descricao, int marca) {
        produtos = AbrirMenu<products::TfrmProdutoManutencao>(QStringLiteral("btnCadProduto"));
        EXPECT_NE(produtos, nullptr);
        if (!produtos)
            return nullptr;
        produtos->cad_Novo->trigger();
        QApplication::processEvents();
        products::TfrmProdutoCadastroAba* p = produtos->Editor();
        EXPECT_NE(p, nullptr) << qPrintable(Mensagens());
        if (!p)
            return nullptr;
        Digitar(qobject_cast<QLineEdit*>(p->Editor("PROD_DESCRICAO")), descricao);
        p->Digitar("PROD_IDUNIDADE", "UN");
        p->Digitar("PROD_IDMARCA", marca);
        p->Digitar("PROD_IDDEPARTAMENTO", 1);
        p->Digitar("PROD_IDSECAO", 1);
        return p;
    }
    // The service product typed in "Produtos" (its brand first from "Marcas", which a new
    // database has none of): a service of ISSQN, item type "09", the classification 000001.
    int ProdutoServicoDigitado(bool tipoServicoPelaBusca = false) {
        const int codigoMarca = MarcaDigitada(QStringLiteral("PROPRIA"));
        if (codigoMarca == 0)
            return 0;

        products::TfrmProdutoManutencao* produtos = nullptr;
        products::TfrmProdutoCadastroAba* p =
            NovoProdutoDigitado(produtos, "desenvolvimento de sistema", codigoMarca);
        if (!p)
            return 0;
        p->Digitar("PROD_TIPOITEM", "09");
        p->Digitar("PROD_IDSITTRIBUTARIA", "S");
        if (tipoServicoPelaBusca)
            TipoServicoEscolhido(*p);
        else
            p->Digitar("PROD_IDTIPOSERVICO", 1);
        p->Digitar("PROD_CODNCM", "00000000");
        p->Digitar("CCLASSTRIB", "000001");
        p->Digitar("PROD_VLRUNITARIO",
                   QVariant::fromValue(*platform::base::Currency::Parse("1500,00")));
        p->btConfirma->click();
        QApplication::processEvents();
        EXPECT_EQ(produtos->Editor(), nullptr) << qPrintable(Mensagens());
        const int produto = Valor("select max(PROD_IDPRODUTO) from TBPRODUTO").toInt();
        EXPECT_EQ(Valor("select PROD_DESCRICAO || '|' || PROD_TIPOITEM || '|' || CCLASSTRIB || "
                        "'|' || PROD_VLRUNITARIO from TBPRODUTO where PROD_IDPRODUTO = :P",
                        {produto})
                      .toString(),
                  QStringLiteral("DESENVOLVIMENTO DE SISTEMA|09|000001|1500.0000"));
        FecharAba(produtos);
        janelas_->Dialogos.clear();
        return produto;
    }

    // The IBS/CBS rule of the service's classification in "Regras da Reforma Tributária", with
    // the NFS-e operation indicator picked from its list: without a rule in force the RPS of a
    // competence of the reform is not saved.
    void RegraRTCDigitada() {
        tax::TfrmRTCRegraManutencao* regras = nullptr;
        auto* regra = RegraRTCIntegralDigitada(regras);
        ASSERT_NE(regra, nullptr);
        NaJanelaModal<tax::TfrmRTCBuscaIndicadorNFSe>([](tax::TfrmRTCBuscaIndicadorNFSe& f) {
            f.edBusca->setFocus();
            QTest::keyClicks(f.edBusca, QStringLiteral("100301"));
            QApplication::processEvents();
            f.btConfirma->click();
        });
        regra->btIndicador->click();
        QApplication::processEvents();
        EXPECT_EQ(regra->edIndicador->text(), QStringLiteral("100301")) << qPrintable(Mensagens());
        regra->btConfirma->click();
        QApplication::processEvents();
        ASSERT_EQ(regras->CadastroExibido(), nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(Valor("select CST_IBSCBS || '|' || NFSE_CINDOP || '|' || NFSE_IND_FINAL from "
                        "TB_RTC_REGRA where CCLASSTRIB = '000001'")
                      .toString(),
                  QStringLiteral("000|100301|0"));
        FecharAba(regras);
        janelas_->Dialogos.clear();
    }

    // Every button of the tab inside the 1366x768 window.
    void BotoesEmVista(QWidget* aba) {
        for (QPushButton* b : aba->findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            const QPoint canto = b->mapTo(principal_.get(), QPoint(b->width(), b->height()));
            EXPECT_LE(canto.y(), principal_->height()) << b->text().toStdString();
            EXPECT_LE(canto.x(), principal_->width()) << b->text().toStdString();
        }
    }
    // Closes a tab as the user does, by its frame.
    void FecharAba(QWidget* aba) {
        QWidget* moldura = aba;
        while (moldura && !qobject_cast<QMdiSubWindow*>(moldura))
            moldura = moldura->parentWidget();
        (moldura ? moldura : aba)->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QString Mensagens() const {
        QStringList m;
        for (const auto& d : janelas_->Dialogos)
            m << d.Titulo + QStringLiteral(": ") +
                     (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        return m.join(QStringLiteral(" | "));
    }
    QVariant Valor(const QString& sql, const QVariantList& valores = {}) {
        return banco_.Scalar(sql, valores);
    }

    // The steps of the day, in order; each leaves what the next ones need below.
    void VendaAteNota();
    void NFeAutorizada();
    void ContaRecebida();
    void CompraEEstoque();
    // By hand: a typed note's line, "Lançar Estoque", a typed receivable, a service order.
    void NotaDigitada();
    void EstoqueLancado();
    void ContaDigitada();
    void OrdemServicoGeral();
    // Last of the day: each small program of the menu on the same database.
    void ProgramasDoMenu();

    int cliente_ = 0;
    int produto_ = 0;
    int nota_ = 0;
    QDate vencimento_;  // the due date of the note's duplicate
};

}  // namespace backoffice::teste
