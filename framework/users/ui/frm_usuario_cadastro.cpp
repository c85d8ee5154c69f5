/*
 * Builds the user registration window, loads a user with his rights into it and saves both through
 * the user store. Abrir fills the editors and the rights tree; Gravar reads them back, asks for a
 * password when the user is new and calls the store. FPerfil keeps the loaded profile, so values
 * without a matching editor entry survive a save, and FDireitos keeps the rights the tree is built
 * from. FAlterouDireitos decides whether a save rewrites the rights. The menu map must be handed
 * in before Abrir, except for the first administrator, whose rights tree is not built.
 */
#include "framework/users/ui/frm_usuario_cadastro.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/mapa_menu.h"
#include "framework/shell/ui/janelas.h"
#include "framework/users/core/arvore_direitos.h"
#include "framework/users/store/usuarios.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace framework {

namespace {

using platform::base::Currency;

// Item role that holds the menu name of a command node. Group nodes and the detailed rights below
// a command carry no such data, which is how NoDoMenu and ColetarDireitos tie a node to its menu.
constexpr int kPapelMenu = Qt::UserRole + 1;

const QColor kCorGrupo(0x80, 0x00, 0x00);    // maroon
const QColor kCorComando(0x00, 0x80, 0x00);  // green

// Counterpart of the comparisons with "S" in ExibirPerfil. Anything but "S" is shown unchecked, so
// it is read back as "N".
QString SimNao(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// The box keeps its value between 0 and maximo and rounds it to two decimals, also when code sets
// it: 1.2345 is shown and read back as 1.23.
QDoubleSpinBox* CriarValor(QWidget* pai, const char* nome, double maximo, const QString& sufixo) {
    auto* e = new QDoubleSpinBox(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimals(2);
    e->setRange(0, maximo);
    e->setGroupSeparatorShown(true);
    e->setSuffix(sufixo);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    return e;
}

Currency ValorDe(const QDoubleSpinBox* e) {
    return Currency::FromDoubleBankers(e->value());
}

// Each pair is the stored code and the text shown. The code goes into the item data, so a text can
// be reworded without touching what is saved.
QComboBox* CriarOpcoes(QWidget* pai, const char* nome,
                       const QList<QPair<QString, QString>>& opcoes) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const auto& o : opcoes)
        c->addItem(o.second, o.first);
    return c;
}

// A value that is not in the list gives index -1, which leaves the box without a selection instead
// of showing a wrong entry.
void Selecionar(QComboBox* c, const QVariant& valor) {
    c->setCurrentIndex(c->findData(valor));
}

QCheckBox* CriarMarca(QWidget* pai, const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

}  // namespace

// Creates the widgets and connects them but loads nothing; the window has no user until Abrir
// runs. The Qt parents own the widgets, so the members are plain pointers that need no delete.
TfrmUsuarioCadastro::TfrmUsuarioCadastro(QWidget* parent) : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmUsuarioCadastro"));
    setWindowTitle(QString::fromUtf8("Cadastro de Usuário"));
    lbDescTela->setText(QString::fromUtf8("Cadastro de Usuário"));
    pgDados->setTabText(0, QString::fromUtf8("Dados do usuário"));
    resize(980, 640);

    auto* grade = new QGridLayout(tbsDados);
    grade->setContentsMargins(10, 10, 10, 10);

    gbxDadosUsuario = new QGroupBox(QString::fromUtf8("Dados do Usuário"), tbsDados);
    gbxDadosUsuario->setObjectName(QStringLiteral("gbxDadosUsuario"));
    auto* dados = new QFormLayout(gbxDadosUsuario);
    edApelido = new QLineEdit(gbxDadosUsuario);
    edApelido->setObjectName(QStringLiteral("edApelido"));
    edApelido->setMaxLength(10);
    edNome = new QLineEdit(gbxDadosUsuario);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setMaxLength(50);
    const QString porcento = QStringLiteral(" %");
    edComissaoAV = CriarValor(gbxDadosUsuario, "edComissaoAV", 100, porcento);
    edComissaoAP = CriarValor(gbxDadosUsuario, "edComissaoAP", 100, porcento);
    edDescontoMaximo = CriarValor(gbxDadosUsuario, "edDescontoMaximo", 100, porcento);
    chkAtivo = CriarMarca(gbxDadosUsuario, "chkAtivo", QString::fromUtf8("Usuário Ativo"));
    dados->addRow(QStringLiteral("Apelido *"), edApelido);
    dados->addRow(QStringLiteral("Nome completo *"), edNome);
    dados->addRow(QString::fromUtf8("Comissão avista"), edComissaoAV);
    dados->addRow(QString::fromUtf8("Comissão a prazo"), edComissaoAP);
    dados->addRow(QString::fromUtf8("Desconto máximo"), edDescontoMaximo);
    dados->addRow(QString(), chkAtivo);

    gbxParametros = new QGroupBox(QString::fromUtf8("Parâmetros Financeiros "), tbsDados);
    gbxParametros->setObjectName(QStringLiteral("gbxParametros"));
    auto* financeiro = new QFormLayout(gbxParametros);
    chkFixaCliente = CriarMarca(gbxParametros, "chkFixaCliente",
                                QStringLiteral("Fixar código do cliente/fornecedor"));
    cbNatureza = new QComboBox(gbxParametros);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    edHistorico = new QLineEdit(gbxParametros);
    edHistorico->setObjectName(QStringLiteral("edHistorico"));
    edHistorico->setMaxLength(50);
    cbTipoJuro = CriarOpcoes(gbxParametros, "cbTipoJuro",
                             {{"P", QStringLiteral("P - Percentual")}, {"V", "V - Valor"}});
    cbTaxaJuro = CriarOpcoes(gbxParametros, "cbTaxaJuro",
                             {{"D", QString::fromUtf8("D - Diário")}, {"M", "M - Mensal"}});
    edJuro = CriarValor(gbxParametros, "edJuro", 999999999.99, QString());
    cbTipoDesconto = CriarOpcoes(gbxParametros, "cbTipoDesconto",
                                 {{"P", QStringLiteral("P - Percentual")}, {"V", "V - Valor"}});
    edDesconto = CriarValor(gbxParametros, "edDesconto", 999999999.99, QString());
    chkAlteraPreco = CriarMarca(gbxParametros, "chkAlteraPreco",
                                QString::fromUtf8("Permite alteração do preço de venda"));
    chkPerguntaDiferenca = CriarMarca(
        gbxParametros, "chkPerguntaDiferenca",
        QString::fromUtf8("Habilitar pergunta sobre lançar diferença na Baixa de Títulos"));
    chkAlteraDescontoJuros =
        CriarMarca(gbxParametros, "chkAlteraDescontoJuros",
                   QString::fromUtf8("Habilitar Campos Desconto e Juros na Baixa de Títulos"));
    auto* juros = new QHBoxLayout;
    juros->addWidget(cbTipoJuro);
    juros->addWidget(cbTaxaJuro);
    juros->addWidget(edJuro, 1);
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(cbTipoDesconto);
    desconto->addWidget(edDesconto, 1);
    financeiro->addRow(QString(), chkFixaCliente);
    financeiro->addRow(QString::fromUtf8("Natureza do lançamento *"), cbNatureza);
    financeiro->addRow(QString::fromUtf8("Histórico do lançamento *"), edHistorico);
    financeiro->addRow(QStringLiteral("Juros"), juros);
    financeiro->addRow(QStringLiteral("Desconto"), desconto);
    financeiro->addRow(QString(), chkAlteraPreco);
    financeiro->addRow(QString(), chkPerguntaDiferenca);
    financeiro->addRow(QString(), chkAlteraDescontoJuros);

    rgTipo = new QGroupBox(QStringLiteral("Tipo"), tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* tipos = new QGridLayout(rgTipo);
    int n = 0;
    // Places the types three to a row: the fifth button has n = 4 and goes to row 1, column 1. A
    // new entry in TiposUsuario gets its button here without further changes.
    for (const auto& t : TiposUsuario()) {
        auto* rb = new QRadioButton(QString::fromUtf8(t.Descricao), rgTipo);
        rb->setObjectName(QStringLiteral("rbTipo") + QString::fromLatin1(t.Codigo));
        // ExibirPerfil and LerPerfil match the buttons by this property and not by caption or
        // position.
        rb->setProperty("codigo", QString::fromLatin1(t.Codigo));
        tipos->addWidget(rb, n / 3, n % 3);
        rbTipos.append(rb);
        ++n;
    }

    gbxDireitos = new QGroupBox(QStringLiteral("Direitos de acesso"), tbsDados);
    gbxDireitos->setObjectName(QStringLiteral("gbxDireitos"));
    auto* direitos = new QVBoxLayout(gbxDireitos);
    trvMenusSistema = new QTreeWidget(gbxDireitos);
    trvMenusSistema->setObjectName(QStringLiteral("trvMenusSistema"));
    trvMenusSistema->setToolTip(
        QStringLiteral("Clique no item para adicionar ou remover o direito de uso."));
    trvMenusSistema->setHeaderHidden(true);
    trvMenusSistema->setColumnCount(1);
    trvMenusSistema->setItemsExpandable(false);
    trvMenusSistema->setExpandsOnDoubleClick(false);
    trvMenusSistema->setMinimumSize(340, 300);
    auto* botoes = new QHBoxLayout;
    // Adds each button to the row in the order of the calls. Without setAutoDefault(false), Enter
    // pressed in an editor of the dialog could trigger one of these buttons and change the rights.
    auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, gbxDireitos);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnCopiarDireitos = botao("btnCopiarDireitos", QStringLiteral("Copiar direitos"),
                              QString::fromUtf8("Copia as permissões de acesso de outro usuário."));
    btnMarcarTudo = botao("btnMarcarTudo", QStringLiteral("Marcar tudo"),
                          QString::fromUtf8("Marca todos os registros disponíveis na lista."));
    btnDesmarcarTudo =
        botao("btnDesmarcarTudo", QStringLiteral("Desmarcar tudo"),
              QString::fromUtf8("Retira a seleção de todas as permissões listadas."));
    botoes->addStretch(1);
    direitos->addWidget(trvMenusSistema, 1);
    direitos->addLayout(botoes);

    grade->addWidget(gbxDadosUsuario, 0, 0);
    grade->addWidget(gbxParametros, 1, 0);
    grade->addWidget(rgTipo, 0, 1);
    grade->addWidget(gbxDireitos, 1, 1);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    // The signal activated comes only from a choice made by the user, so filling the box or
    // selecting an entry in code leaves FPerfil alone. LerPerfil does not read this box, therefore
    // the chosen nature has to be stored here.
    connect(cbNatureza, &QComboBox::activated, this, [this](int indice) {
        const QVariant v = cbNatureza->itemData(indice);
        FPerfil.TemNatureza = v.isValid() && !v.isNull();
        FPerfil.Natureza = v.toInt();
    });
    // Marks set by code do not emit itemClicked, so the handler can change other nodes without
    // being called again.
    connect(trvMenusSistema, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { trvMenusSistemaMouseUp(no); });
    // Nodes cannot be collapsed.
    connect(trvMenusSistema, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* no) { trvMenusSistema->expandItem(no); });
    // EAbort ends the action silently and other standard exceptions are shown, so none of these
    // leaves the Qt slot. The slot below captures executar by value because this variable is gone
    // once the constructor returns.
    auto executar = [this](const std::function<void()>& acao) {
        try {
            acao();
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    };
    connect(btnCopiarDireitos, &QPushButton::clicked, this,
            [this, executar] { executar([this] { btnCopiarDireitosClick(); }); });
    connect(btnMarcarTudo, &QPushButton::clicked, this, [this] { btnMarcarTudoClick(); });
    connect(btnDesmarcarTudo, &QPushButton::clicked, this, [this] { btnDesmarcarTudoClick(); });
}

// Loads the user with this code, or the defaults of a new one for code 0. Errors of the store,
// such as a missing user, go to the caller, who should then not show the window.
void TfrmUsuarioCadastro::Abrir(int Codigo, bool PrimeiroAdministrador) {
    FCodigo = Codigo;
    FPrimeiroAdministrador = PrimeiroAdministrador;
    FAlterouDireitos = false;
    TPerfilUsuario perfil = TPerfilUsuario::Novo(PrimeiroAdministrador);
    if (Codigo > 0)
        CarregarPerfilUsuario(Codigo, perfil);
    // The natures have to be in the box before ExibirPerfil runs, or the user's nature would not
    // be found and nothing would be selected.
    CarregarNaturezasLancamento(FNaturezas);
    cbNatureza->clear();
    const int id = FNaturezas.FieldIndex(QStringLiteral("NTL_IDNATLANCAMENTO"));
    const int descricao = FNaturezas.FieldIndex(QStringLiteral("NTL_DESCRICAO"));
    for (int i = 0; i < FNaturezas.RecordCount(); ++i)
        cbNatureza->addItem(FNaturezas.ValueAt(i, descricao).toString().trimmed(),
                            FNaturezas.ValueAt(i, id));
    ExibirPerfil(perfil);
    lbCodigo->setText(Codigo > 0 ? QString::number(Codigo) : QString());
    DefinirTitulo(QString::fromUtf8("Usuário"), Codigo > 0);

    FDireitos.clear();
    // A new user starts with an empty list, and so does an existing one for whom the query gives
    // no object. MontarArvore needs the list complete, because it takes the marks from it.
    if (Codigo > 0) {
        const IUsuarioDireitos direitos = ConsultarDireitos(Codigo);
        if (direitos)
            FDireitos = ListaDireitos(*direitos);
    }
    trvMenusSistema->clear();
    // The first administrator keeps the type set by Novo(true) and gets no tree, so this path
    // works without a menu map and cannot raise FAlterouDireitos through the disabled group.
    rgTipo->setEnabled(!PrimeiroAdministrador);
    gbxDireitos->setEnabled(!PrimeiroAdministrador);
    if (!PrimeiroAdministrador)
        MontarArvore();
}

void TfrmUsuarioCadastro::ExibirPerfil(const TPerfilUsuario& Perfil) {
    // Kept whole as the starting point of LerPerfil; the lines below show only what the editors
    // can hold.
    FPerfil = Perfil;
    edApelido->setText(Perfil.Apelido);
    edNome->setText(Perfil.Nome);
    edComissaoAV->setValue(Perfil.ComissaoVista.ToDouble());
    edComissaoAP->setValue(Perfil.ComissaoPrazo.ToDouble());
    edDescontoMaximo->setValue(Perfil.DescontoMaximo.ToDouble());
    chkAtivo->setChecked(Perfil.Ativo == QLatin1String("S"));
    chkFixaCliente->setChecked(Perfil.FixaCliente == QLatin1String("S"));
    if (Perfil.TemNatureza)
        Selecionar(cbNatureza, Perfil.Natureza);
    else
        cbNatureza->setCurrentIndex(-1);
    edHistorico->setText(Perfil.Historico);
    Selecionar(cbTipoJuro, Perfil.TipoJuro);
    Selecionar(cbTaxaJuro, Perfil.TaxaJuro);
    edJuro->setValue(Perfil.Juro.ToDouble());
    Selecionar(cbTipoDesconto, Perfil.TipoDesconto);
    edDesconto->setValue(Perfil.Desconto.ToDouble());
    chkAlteraPreco->setChecked(Perfil.AlteraPreco == QLatin1String("S"));
    chkPerguntaDiferenca->setChecked(Perfil.PerguntaDiferenca == QLatin1String("S"));
    chkAlteraDescontoJuros->setChecked(Perfil.AlteraDescontoJuros == QLatin1String("S"));
    for (QRadioButton* rb : rbTipos) {
        // In an exclusive group Qt does not let the checked button be unchecked by code. With the
        // rule off, each button follows its own comparison, and a type without a button leaves all
        // of them unchecked instead of keeping the previous user's choice.
        rb->setAutoExclusive(false);
        rb->setChecked(rb->property("codigo").toString() == Perfil.Tipo);
        rb->setAutoExclusive(true);
    }
}

TPerfilUsuario TfrmUsuarioCadastro::LerPerfil() const {
    // Starts from the loaded profile so that a value no editor can show (an unknown type or
    // nature) is kept as it was.
    TPerfilUsuario p = FPerfil;
    p.Apelido = edApelido->text().trimmed();
    p.Nome = edNome->text().trimmed();
    p.ComissaoVista = ValorDe(edComissaoAV);
    p.ComissaoPrazo = ValorDe(edComissaoAP);
    p.DescontoMaximo = ValorDe(edDescontoMaximo);
    p.Ativo = SimNao(chkAtivo->isChecked());
    p.FixaCliente = SimNao(chkFixaCliente->isChecked());
    p.Historico = edHistorico->text().trimmed();
    // Without a selection the loaded code is kept: a TaxaJuro of "X" has no entry, so the index is
    // -1 and "X" is saved again.
    auto codigo = [](const QComboBox* c, const QString& atual) {
        return c->currentIndex() < 0 ? atual : c->currentData().toString();
    };
    p.TipoJuro = codigo(cbTipoJuro, p.TipoJuro);
    p.TaxaJuro = codigo(cbTaxaJuro, p.TaxaJuro);
    p.Juro = ValorDe(edJuro);
    p.TipoDesconto = codigo(cbTipoDesconto, p.TipoDesconto);
    p.Desconto = ValorDe(edDesconto);
    p.AlteraPreco = SimNao(chkAlteraPreco->isChecked());
    p.PerguntaDiferenca = SimNao(chkPerguntaDiferenca->isChecked());
    p.AlteraDescontoJuros = SimNao(chkAlteraDescontoJuros->isChecked());
    // The type of the first administrator stays as loaded. For others it changes only if a button
    // is checked, so an unknown type is not overwritten.
    if (!FPrimeiroAdministrador) {
        for (const QRadioButton* rb : rbTipos)
            if (rb->isChecked())
                p.Tipo = rb->property("codigo").toString();
    }
    return p;
}

// Rebuilds the tree from the menu map and FDireitos, three levels deep: group, command, detailed
// rights. Marks made by clicking since the last build are lost, so a caller must put the wanted
// rights into FDireitos first.
void TfrmUsuarioCadastro::MontarArvore() {
    // Throws when no map was handed in, before the present tree is touched.
    const TMapaMenu& mapa = MapaMenu();
    const auto grupos = MontarArvoreDireitos(mapa, FDireitos);
    trvMenusSistema->setUpdatesEnabled(false);
    trvMenusSistema->clear();
    QFont fonteGrupo = trvMenusSistema->font();
    fonteGrupo.setPointSize(8);
    fonteGrupo.setBold(true);
    QFont fonteComando = trvMenusSistema->font();
    fonteComando.setPointSize(8);
    for (const auto& grupo : grupos) {
        auto* noGrupo = new QTreeWidgetItem(trvMenusSistema, QStringList{grupo.Legenda});
        noGrupo->setFont(0, fonteGrupo);
        noGrupo->setForeground(0, kCorGrupo);
        // Without ItemIsUserCheckable Qt does not switch a check box on its own. The same flags
        // are used on the nodes below, so a click is handled once, by trvMenusSistemaMouseUp; with
        // the Qt flag it could be switched twice.
        noGrupo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (const auto& item : grupo.Itens) {
            auto* no = new QTreeWidgetItem(noGrupo, QStringList{item.Legenda});
            no->setData(0, kPapelMenu, item.No.Menu);
            no->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Marcar(no, item.No.Ativo);
            if (!item.No.Detalhado)
                continue;
            no->setFont(0, fonteComando);
            no->setForeground(0, kCorComando);
            // This order is a contract: it has to match the captions of LegendasDireitosDetalhados
            // and the child positions 0 to 3 that ColetarDireitos reads.
            const bool marcas[] = {item.No.Inserir, item.No.Alterar, item.No.Excluir,
                                   item.No.GerarArquivo};
            for (int i = 0; i < 4; ++i) {
                auto* direito =
                    new QTreeWidgetItem(no, QStringList{LegendasDireitosDetalhados().at(i)});
                direito->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                Marcar(direito, marcas[i]);
            }
        }
    }
    // Nodes are expanded only once their children exist; afterwards the itemCollapsed handler
    // keeps them open.
    trvMenusSistema->expandAll();
    trvMenusSistema->setUpdatesEnabled(true);
}

// A null node, or one without check data such as a group, counts as unchecked, because the empty
// value converts to 0, the number of Qt::Unchecked.
bool TfrmUsuarioCadastro::Marcado(const QTreeWidgetItem* No) {
    return No && No->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TfrmUsuarioCadastro::Marcar(QTreeWidgetItem* No, bool Valor) {
    No->setData(0, Qt::CheckStateRole, Valor ? Qt::Checked : Qt::Unchecked);
}

// Switches the clicked node and carries the new state down to its children. Unchecking a command
// with four detailed rights therefore clears five marks with one click.
void TfrmUsuarioCadastro::trvMenusSistemaMouseUp(QTreeWidgetItem* No) {
    FAlterouDireitos = true;
    // Group nodes (top level) and empty space change nothing.
    if (!No || !No->parent())
        return;
    const bool marcar = !Marcado(No);
    Marcar(No, marcar);
    for (int i = 0; i < No->childCount(); ++i)
        Marcar(No->child(i), marcar);
    // A right checked checks its command too.
    QTreeWidgetItem* pai = No->parent();
    // pai->parent() tells a detailed right from a command without children, whose parent is a
    // top-level group that must not get a check box. Unchecking a right leaves its command
    // checked, since the command may be allowed without it.
    if (marcar && No->childCount() == 0 && pai->parent())
        Marcar(pai, true);
}

// Changes commands and detailed rights but not the groups, which have no mark. Only the tree
// changes; FDireitos keeps the earlier rights until a save succeeds.
void TfrmUsuarioCadastro::MarcarTudo(bool Valor) {
    for (int g = 0; g < trvMenusSistema->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupo = trvMenusSistema->topLevelItem(g);
        for (int i = 0; i < grupo->childCount(); ++i) {
            QTreeWidgetItem* comando = grupo->child(i);
            Marcar(comando, Valor);
            for (int d = 0; d < comando->childCount(); ++d)
                Marcar(comando->child(d), Valor);
        }
    }
    // Without this flag Gravar would not collect the tree, and the new marks would not be saved.
    FAlterouDireitos = true;
}

void TfrmUsuarioCadastro::btnMarcarTudoClick() {
    MarcarTudo(true);
}

void TfrmUsuarioCadastro::btnDesmarcarTudoClick() {
    MarcarTudo(false);
}

void TfrmUsuarioCadastro::btnCopiarDireitosClick() {
    int codigo = 0;
    // A false result means no code was given, and the tree stays as it is. The upper limit is the
    // largest 32-bit int, so the number always fits in codigo.
    if (!TMensagemControl::SolicitarInteiro(
            QString::fromUtf8("Copiar direitos usuário"),
            QString::fromUtf8("Informe o código do usuário do qual deseja copiar os direitos:"),
            codigo, 1, 2147483647))
        return;
    CopiarDireitosDe(codigo);
}

// Replaces the rights on screen with those of another user; nothing is written until Gravar. A
// query that gives no object yields an empty list, which takes the place of the present rights
// too.
void TfrmUsuarioCadastro::CopiarDireitosDe(int Codigo) {
    if (Codigo < 1)
        throw EArgumentException(kCodigoUsuarioInvalido);
    const IUsuarioDireitos direitos = ConsultarDireitos(Codigo);
    FDireitos = direitos ? ListaDireitos(*direitos) : QList<TDireitoPerfilUsuario>{};
    MontarArvore();
    // Raised only after the tree is rebuilt, so an exception from the query or from MontarArvore
    // does not itself mark the rights as changed.
    FAlterouDireitos = true;
}

// Looks only at the second level, where the menu names are, and returns the first match, or
// nullptr when the tree does not list the menu. The node belongs to the tree and is gone after the
// next MontarArvore.
QTreeWidgetItem* TfrmUsuarioCadastro::NoDoMenu(const QString& Menu) const {
    for (int g = 0; g < trvMenusSistema->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupo = trvMenusSistema->topLevelItem(g);
        for (int i = 0; i < grupo->childCount(); ++i)
            if (grupo->child(i)->data(0, kPapelMenu).toString() == Menu)
                return grupo->child(i);
    }
    return nullptr;
}

// Turns the tree into the list to be saved without changing FDireitos, so a save that fails
// afterwards still has the loaded rights to merge with.
QList<TDireitoPerfilUsuario> TfrmUsuarioCadastro::ColetarDireitos() const {
    QList<TNoDireitoArvore> nos;
    for (int g = 0; g < trvMenusSistema->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupo = trvMenusSistema->topLevelItem(g);
        for (int i = 0; i < grupo->childCount(); ++i) {
            const QTreeWidgetItem* comando = grupo->child(i);
            TNoDireitoArvore no;
            no.Menu = comando->data(0, kPapelMenu).toString();
            // A command without a menu name has no key to be stored under.
            if (no.Menu.isEmpty())
                continue;
            no.Ativo = Marcado(comando);
            // MontarArvore gives a command either no children or exactly four, so the count is
            // enough to recognise the detailed ones. A fifth right would need this test changed as
            // well.
            no.Detalhado = comando->childCount() == 4;
            if (no.Detalhado) {
                no.Inserir = Marcado(comando->child(0));
                no.Alterar = Marcado(comando->child(1));
                no.Excluir = Marcado(comando->child(2));
                no.GerarArquivo = Marcado(comando->child(3));
            }
            nos.append(no);
        }
    }
    // The marks are merged with the loaded list first, because the rights of the submenus are then
    // worked out on the merged list. In the other order they would not reflect the marks just
    // made.
    QList<TDireitoPerfilUsuario> direitos = MesclarDireitos(FDireitos, nos);
    DerivarDireitosSubMenus(MapaMenu(), direitos);
    return direitos;
}

// Returns true once the user is stored and false when the password window is cancelled; other
// failures are thrown, which GravarComAviso turns into a message.
bool TfrmUsuarioCadastro::Gravar() {
    const bool master = UsuarioSessao().Master();
    // Checked before the password window opens, so that nobody types a password for a save that is
    // refused anyway.
    VerificarPermissaoGravacaoUsuario(FPrimeiroAdministrador, master, FConfirmacaoIndeterminada);
    TSolicitacaoGravacaoPerfil solicitacao;
    solicitacao.Codigo = FCodigo;
    solicitacao.Perfil = LerPerfil();
    // Missing fields are reported before the password is asked for, for the same reason.
    const QString pendencias = solicitacao.Perfil.Pendencias();
    if (!pendencias.isEmpty())
        throw platform::db::DbError(pendencias);
    // Only a new user needs an initial password. Cancelling here leaves the form as filled in and
    // writes nothing.
    if (FCodigo == 0) {
        TfrmUsuarioSenha senha(this, false, 0, FChaveSenhas);
        if (senha.exec() != QDialog::Accepted)
            return false;
        solicitacao.SenhaInicial = senha.SenhaInicial();
    }
    solicitacao.AtualizarDireitos = FAlterouDireitos;
    if (FAlterouDireitos)
        solicitacao.Direitos = ColetarDireitos();
    try {
        // The returned code replaces the 0 of a new user, so saving again from the same window
        // updates the row instead of inserting a second one. When the call throws, FCodigo keeps
        // its value.
        FCodigo = ProcessarGravacaoPerfil(GravarPerfilUsuario, solicitacao, FPrimeiroAdministrador,
                                          FConfirmacaoIndeterminada, master);
    } catch (...) {
        // With the commit's outcome unknown the user may already exist while FCodigo is still 0.
        // Disabling the form and the confirm button stops a second attempt; other errors leave the
        // form open for correction.
        if (FConfirmacaoIndeterminada) {
            pnCorpo->setEnabled(false);
            btConfirma->setEnabled(false);
        }
        throw;
    }
    // What was saved becomes the loaded state, so a later LerPerfil or ColetarDireitos starts from
    // it.
    FPerfil = solicitacao.Perfil;
    if (FAlterouDireitos)
        FDireitos = solicitacao.Direitos;
    lbCodigo->setText(QString::number(FCodigo));
    return true;
}

// Lets no standard exception through: EAbort ends silently, others are shown as a validation
// notice, and both give false. Callers need only test the result.
bool TfrmUsuarioCadastro::GravarComAviso() {
    try {
        return Gravar();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return false;
    }
}

void TfrmUsuarioCadastro::SalvarInicial() {
    // The window closes only after a successful save, so a refused one can be corrected without
    // typing everything again.
    if (GravarComAviso())
        FecharCom(QDialog::Accepted);
}

void TfrmUsuarioCadastro::CancelarInicial() {
    FecharCom(QDialog::Rejected);
}

bool TfrmUsuarioCadastro::ConfirmarSupervisor() {
    return TfrmLogin::ConfirmarSupervisor(true);
}

// The menu of the main window the rights tree lists, as handed in.
const TMapaMenu& TfrmUsuarioCadastro::MapaMenu() const {
    // Reached while building the tree or collecting rights. A window opened for the first
    // administrator does neither, so a null map does not stop it.
    if (!FMapa) {
        throw EInvalidOpException(kMenuPrincipalNaoEncontrado);
    }
    return *FMapa;
}

// Runs the window for the first administrator and returns true only when the user was saved. A
// failure while opening is shown here and gives false, as cancelling does.
bool CadastrarPrimeiroAdministrador(QWidget* parent, const TMapaMenu* mapa) {
    TfrmUsuarioCadastro janela(parent);
    janela.DefinirMapaMenu(mapa);
    janela.setWindowFlags(Qt::Dialog);
    janela.setWindowModality(Qt::ApplicationModal);
    try {
        janela.Abrir(0, true);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    // The lambdas hold references to the local window, which is valid because exec below returns
    // before the window is destroyed.
    janela.ConfigurarAcoes([&janela] { janela.SalvarInicial(); },
                           [&janela] { janela.CancelarInicial(); });
    // Sized before centring, because the position is worked out from the window's size.
    janela.adjustSize();
    QScreen* tela =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen known, the window is left where the system puts it.
    if (tela) {
        QRect area = janela.frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        janela.move(area.topLeft());
    }
    return janela.exec() == QDialog::Accepted;
}

}  // namespace framework
