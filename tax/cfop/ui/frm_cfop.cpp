/*
 * Builds the CFOP list window and the tab that edits one record, and runs both through a single
 * TFluxoCFOP. Abrir creates the connection, the repository and the flow in that order. Insert and
 * edit go from IniciarCadastro to SalvarCadastro, while a delete has no tab and is confirmed in a
 * panel of the list; both end in ExibirResultado, which tells them apart by whether FCadastro is
 * set. FDados is the draft they share, filled by the flow and, for the tab, read again from the
 * fields before each save. When a commit gets no answer the flow stays pending, and the buttons
 * change to asking for the state or closing without confirmation.
 */
#include "tax/cfop/ui/frm_cfop.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"
#include "tax/cfop/store/repositorio_cfop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tax {

namespace {

// No order is asked for, so the combo shows the accounts as the query returns them.
const QString kListaContas = QStringLiteral(
    "select ID_CONTA_CONTABIL, COD_CONTA_ANALITICA, NOME_CONTA from TB_CONTA_CONTABIL");
const QString kListaCFOPs = QStringLiteral(
    "select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO from VWCFOP order by CFOP_IDCFOP");

// Shown when the flow does not start an operation although it is idle and the user has the right
// to it.
const QString kIndisponivel =
    QString::fromUtf8("O CFOP não está mais disponível. Atualize a lista.");
const QString kOrientacaoPendente =
    QString::fromUtf8("Use Consultar para ver o estado do CFOP ou Encerrar sem confirmar.");
const QString kOrientacaoExclusao =
    QString::fromUtf8("Confirme ou cancele a exclusão na aba indicada e tente fechar novamente.");
const QString kOrientacaoInclusao = QString::fromUtf8(
    "Salve o CFOP se necessário. Use Cancelar para encerrar a inclusão e tente fechar "
    "novamente.");

QCheckBox* Marca(const QString& Texto, QWidget* Pai, const char* Nome) {
    auto* c = new QCheckBox(Texto, Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    return c;
}

// Gives S or N and never an absent value. A flag that was absent when loaded shows as unchecked
// and is therefore read back as N.
TTextoOpcional Flag(const QCheckBox* c) {
    return ValorOpcionalTexto(c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

// Only a present S checks the box; N, any other text and an absent value leave it unchecked.
void MarcarFlag(QCheckBox* c, const TTextoOpcional& v) {
    c->setChecked(v.FPresente && v.FValor == QLatin1String("S"));
}

}  // namespace

// ---- register tab ----

TfrmCFOPCadastro::TfrmCFOPCadastro(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    // Builds the fields only. The combos stay empty until CarregarSeletores and Abrir fill them,
    // in that order.
    setObjectName(QStringLiteral("frmCFOPCadastro"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgcPrincipal = new QTabWidget(tbsDados);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    raiz->addWidget(pgcPrincipal);

    auto* gerais = new QWidget;
    auto* campos = new QFormLayout(gerais);
    edCodigo = new QLineEdit(gerais);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->setMaxLength(4);
    // Lets any number from 0 to 9999 be typed. Whether the code is acceptable is decided at the
    // save, so that the user gets a message instead of a key that does nothing.
    edCodigo->setValidator(new QIntValidator(0, 9999, edCodigo));
    edCodigo->setFixedWidth(80);
    edResumo = new QLineEdit(gerais);
    edResumo->setObjectName(QStringLiteral("edResumo"));
    edResumo->setMaxLength(kLimiteResumoCFOP);
    edDescricao = new QPlainTextEdit(gerais);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    // Tab moves on to the next field instead of putting a tab character into the description.
    edDescricao->setTabChangesFocus(true);
    edDescricao->setFixedHeight(80);
    // QPlainTextEdit has no maximum length of its own, so the limit is applied after each change.
    connect(edDescricao, &QPlainTextEdit::textChanged, this, [this] { LimitarDescricao(); });
    campos->addRow(QString::fromUtf8("Código *"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição resumida"), edResumo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);

    auto* grupos = new QHBoxLayout;
    // Radio buttons exclude each other within one parent. Each set has its own group box, so
    // choosing a type does not clear the operation.
    auto* gbTipo = new QGroupBox(QStringLiteral(" Tipo "), gerais);
    auto* lt = new QVBoxLayout(gbTipo);
    rbEntrada = new QRadioButton(QStringLiteral("Entrada"), gbTipo);
    rbSaida = new QRadioButton(QString::fromUtf8("Saída"), gbTipo);
    lt->addWidget(rbEntrada);
    lt->addWidget(rbSaida);
    auto* gbOperacao = new QGroupBox(QString::fromUtf8(" Operação "), gerais);
    auto* lo = new QVBoxLayout(gbOperacao);
    rbDentro = new QRadioButton(QStringLiteral("Dentro do Estado"), gbOperacao);
    rbFora = new QRadioButton(QStringLiteral("Fora do Estado"), gbOperacao);
    rbExterior = new QRadioButton(QStringLiteral("Exterior"), gbOperacao);
    rbIndiferente = new QRadioButton(QStringLiteral("Indiferente"), gbOperacao);
    for (QRadioButton* r : {rbDentro, rbFora, rbExterior, rbIndiferente})
        lo->addWidget(r);
    grupos->addWidget(gbTipo);
    grupos->addWidget(gbOperacao);
    campos->addRow(grupos);

    ckEstoque = Marca(QStringLiteral("Movimenta estoque?"), gerais, "ckEstoque");
    ckIPI = Marca(QString::fromUtf8("IPI participa da base de cálculo do ICMS do item?"), gerais,
                  "ckIPI");
    ckContribuicoes =
        Marca(QString::fromUtf8("Gera Sped Contribuições"), gerais, "ckContribuicoes");
    ckFiscal = Marca(QStringLiteral("Gera Sped Fiscal"), gerais, "ckFiscal");
    ckComissao =
        Marca(QString::fromUtf8("Gera comissão de venda na nota de saída?"), gerais, "ckComissao");
    ckVenda = Marca(QStringLiteral("CFOP de venda?"), gerais, "ckVenda");
    for (QCheckBox* c : {ckEstoque, ckIPI, ckContribuicoes, ckFiscal, ckComissao, ckVenda})
        campos->addRow(c);
    cbConta = new QComboBox(gerais);
    cbConta->setObjectName(QStringLiteral("cbConta"));
    campos->addRow(QString::fromUtf8("Conta Contábil"), cbConta);
    pgcPrincipal->addTab(gerais, QStringLiteral("Dados gerais"));

    auto* correspondencias = new QWidget;
    auto* lc = new QVBoxLayout(correspondencias);
    lc->addWidget(new QLabel(QString::fromUtf8("Correspondência de CFOP para outras operações"),
                             correspondencias));
    pgcCFOP = new QTabWidget(correspondencias);
    pgcCFOP->setObjectName(QStringLiteral("pgcCFOP"));
    lc->addWidget(pgcCFOP);
    // One page of the correspondence tabs: its title, then the field number and label of each
    // combo on it.
    struct TPagina {
        const char* Titulo;
        QVector<QPair<int, const char*>> Campos;
    };
    // The numbers are field positions, used for ColunasCFOP here and for ValorCampoCFOP and
    // DefinirCampoCFOP later. They have to run from 10 to 17 without gaps, and CarregarCombo
    // relies on the split of two, three and three.
    const QVector<TPagina> paginas{
        {"CFOP Saída", {{10, "Fora do Estado"}, {11, "Exterior"}}},
        {"CFOP Entrada", {{12, "Dentro do Estado"}, {13, "Fora do Estado"}, {14, "Exterior"}}},
        {"CFOP Devolução", {{15, "Dentro do Estado"}, {16, "Fora do Estado"}, {17, "Exterior"}}},
    };
    for (const TPagina& p : paginas) {
        auto* pagina = new QWidget;
        auto* f = new QFormLayout(pagina);
        for (const auto& [indice, rotulo] : p.Campos) {
            auto* cb = new QComboBox(pagina);
            // The combo is named after its database column, taken from the same position as its
            // value.
            cb->setObjectName(QString::fromLatin1(ColunasCFOP().at(indice).Nome));
            // Field 10 goes to slot 0 and field 17 to slot 7; Abrir and LerRascunho add the 10
            // back.
            cbCorrespondencia[indice - 10] = cb;
            f->addRow(QString::fromUtf8(rotulo), cb);
        }
        // Only the exit page starts at field 10. It has no combo for operations inside the state,
        // and the label tells the user why.
        if (p.Campos.first().first == 10)
            f->addRow(new QLabel(QString::fromUtf8("Dentro do Estado é o próprio CFOP de cadastro"),
                                 pagina));
        pgcCFOP->addTab(pagina, QString::fromUtf8(p.Titulo));
    }
    pgcPrincipal->addTab(correspondencias, QString::fromUtf8("Correspondências"));
}

// Keeps the description on one line and within FLimiteDescricao. It runs on each change, so pasted
// text is treated like typed text: \"a\", a line break and \"b\" become \"a b\".
void TfrmCFOPCadastro::LimitarDescricao() {
    const QString texto = edDescricao->toPlainText();
    QString limpo = texto;
    limpo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (limpo.size() > FLimiteDescricao)
        limpo.truncate(FLimiteDescricao);
    // Writes back only when something changed. Setting the text moves the cursor and clears the
    // undo history, which would disturb ordinary typing.
    if (limpo != texto) {
        // setPlainText would emit textChanged and call this method again from inside itself.
        const QSignalBlocker bloqueio(edDescricao);
        edDescricao->setPlainText(limpo);
        // setPlainText puts the cursor at the start, so it is moved to the end for typing to go on
        // there.
        QTextCursor c = edDescricao->textCursor();
        c.movePosition(QTextCursor::End);
        edDescricao->setTextCursor(c);
    }
}

// Refills one correspondence combo from FCFOPs and selects Valor. The first row is blank and
// stands for no correspondence.
void TfrmCFOPCadastro::CarregarCombo(QComboBox* Combo, const QVariant& Valor) {
    Combo->clear();
    Combo->addItem(QString(), QVariant());
    // Finds the page from the slot: 0 and 1 are the exit page, 2 to 4 the entry page, 5 to 7 the
    // return page.
    const int pagina = Combo == cbCorrespondencia[0] || Combo == cbCorrespondencia[1] ? 0
                       : Combo == cbCorrespondencia[2] || Combo == cbCorrespondencia[3] ||
                               Combo == cbCorrespondencia[4]
                           ? 1
                           : 2;
    // "CFOP Saída" lists exits, "CFOP Entrada" entries, "CFOP Devolução" every CFOP.
    const QString tipo = pagina == 0   ? QStringLiteral("S")
                         : pagina == 1 ? QStringLiteral("E")
                                       : QString();
    // Records whether the stored code was among the rows added, which decides if it has to be
    // appended after the loop.
    bool presente = false;
    for (const TOpcao& o : FCFOPs) {
        // The stored code passes the filter even when its type does not fit. If an exit combo
        // holds 1102, an entry, that one entry is listed with the exits; otherwise opening and
        // saving the record would lose it.
        if (!tipo.isEmpty() && o.Tipo != tipo && !(Valor.isValid() && Valor.toInt() == o.Codigo))
            continue;
        Combo->addItem(o.Texto, o.Codigo);
        presente = presente || (Valor.isValid() && Valor.toInt() == o.Codigo);
    }
    // A stored code outside the list is kept as it is.
    if (Valor.isValid() && !Valor.isNull() && !presente)
        Combo->addItem(ExibirCodigoCFOP(Valor.toInt()), Valor.toInt());
    // findData gives -1 when nothing matches, and qMax turns that into 0, the blank row.
    Combo->setCurrentIndex(qMax(0, Combo->findData(Valor)));
}

// Has to run before Abrir: it fills the account combo that Abrir searches and the FCFOPs list that
// CarregarCombo reads.
void TfrmCFOPCadastro::CarregarSeletores(TRepositorioCFOP& Repositorio) {
    cbConta->clear();
    cbConta->addItem(QString(), QVariant());
    // The chart of accounts belongs to another registry; without its table the list is empty.
    if (Repositorio.TabelaExiste(QStringLiteral("TB_CONTA_CONTABIL"))) {
        platform::db::MemoryTable contas;
        Repositorio.CarregarCache(contas, kListaContas);
        for (int i = 0; i < contas.RecordCount(); ++i) {
            contas.MoveTo(i);
            cbConta->addItem(contas.Value("NOME_CONTA").toString().trimmed() + " - " +
                                 contas.Value("COD_CONTA_ANALITICA").toString().trimmed(),
                             contas.Value("ID_CONTA_CONTABIL").toInt());
        }
    }
    platform::db::MemoryTable cfops;
    Repositorio.CarregarCache(cfops, kListaCFOPs);
    // The list is kept in a member so that each Abrir can refill the eight combos without going
    // back to the database. A CFOP saved during continuous entry is therefore not offered until a
    // new tab is opened.
    FCFOPs.clear();
    for (int i = 0; i < cfops.RecordCount(); ++i) {
        cfops.MoveTo(i);
        const int codigo = cfops.Value("CFOP_IDCFOP").toInt();
        const QString resumo = cfops.Value("CFOP_DESCRESUMIDA").toString().trimmed();
        // The text is the code and the summary joined by a dash, or the code alone when the
        // summary is blank. The type is trimmed because CarregarCombo compares it with a single
        // letter.
        FCFOPs.append({codigo, ExibirCodigoCFOP(codigo) + (resumo.isEmpty() ? "" : " - " + resumo),
                       cfops.Value("CFOP_TIPO").toString().trimmed()});
    }
}

// Puts a record into the fields. The same tab is reused after each confirmed insert, so each field
// is set or cleared here; one left out would carry its value into the next CFOP.
void TfrmCFOPCadastro::Abrir(const TDadosCFOP& Dados, bool Insercao) {
    DefinirTitulo(Insercao ? QStringLiteral("Novo CFOP") : QStringLiteral("Editar CFOP"),
                  !Insercao);
    lbCodigo->setText(Dados.Codigo.FPresente ? ExibirCodigoCFOP(Dados.Codigo.FValor) : QString());
    edCodigo->setText(Dados.Codigo.FPresente ? QString::number(Dados.Codigo.FValor) : QString());
    edResumo->setText(Dados.Resumo.FValor);
    const QString descricao = Dados.Descricao.FValor;
    // A stored description longer than the usual limit raises the limit to its own length, so that
    // opening the record does not cut it. This must come before setPlainText, which fires
    // LimitarDescricao at once.
    FLimiteDescricao = qMax(kLimiteDescricaoCFOP, int(descricao.size()));
    edDescricao->setPlainText(descricao);
    // An auto-exclusive button that is checked cannot simply be unchecked, so the exclusivity is
    // switched off, the button cleared and the exclusivity restored. Without this a record with no
    // type would keep the choice of the one before.
    for (QRadioButton* r : {rbEntrada, rbSaida, rbDentro, rbFora, rbExterior, rbIndiferente})
        r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    rbEntrada->setChecked(Dados.Tipo.FPresente && Dados.Tipo.FValor == QLatin1String("E"));
    rbSaida->setChecked(Dados.Tipo.FPresente && Dados.Tipo.FValor == QLatin1String("S"));
    // An absent operation becomes an empty text, which matches none of the four letters and leaves
    // all four buttons clear.
    const QString op = Dados.Operacao.FPresente ? Dados.Operacao.FValor : QString();
    rbDentro->setChecked(op == QLatin1String("D"));
    rbFora->setChecked(op == QLatin1String("F"));
    rbExterior->setChecked(op == QLatin1String("E"));
    rbIndiferente->setChecked(op == QLatin1String("X"));
    MarcarFlag(ckEstoque, Dados.Estoque);
    MarcarFlag(ckIPI, Dados.IPI);
    MarcarFlag(ckContribuicoes, Dados.Contribuicoes);
    MarcarFlag(ckFiscal, Dados.Fiscal);
    MarcarFlag(ckComissao, Dados.Comissao);
    MarcarFlag(ckVenda, Dados.Venda);
    // Field 7 is the account; LerRascunho writes the combo back to the same number.
    const QVariant conta = ValorCampoCFOP(Dados, 7);
    // An account that the list does not hold, for instance because its table does not exist, is
    // added under its number so that a save keeps it.
    if (!conta.isNull() && cbConta->findData(conta) < 0)
        cbConta->addItem(QString::number(conta.toInt()), conta);
    cbConta->setCurrentIndex(qMax(0, conta.isNull() ? 0 : cbConta->findData(conta)));
    // Slots 0 to 7 take fields 10 to 17.
    for (int i = 0; i < 8; ++i)
        CarregarCombo(cbCorrespondencia[i], ValorCampoCFOP(Dados, 10 + i));
    pgcPrincipal->setCurrentIndex(0);
    ExibirMensagem(QString());
}

// The reverse of Abrir. It starts from an empty record, so whatever the user left blank stays
// absent instead of keeping an older value of Dados. It checks nothing; the rules are applied by
// the flow when it saves.
void TfrmCFOPCadastro::LerRascunho(TDadosCFOP& Dados) const {
    Dados = TDadosCFOP();
    bool ok = false;
    // An empty field fails the conversion and leaves the code absent, while a typed 0 is passed on
    // as 0 for the rules to judge.
    const int codigo = edCodigo->text().trimmed().toInt(&ok);
    if (ok)
        Dados.Codigo = ValorOpcionalInteiro(codigo);
    if (!edResumo->text().isEmpty())
        Dados.Resumo = ValorOpcionalTexto(edResumo->text());
    if (!edDescricao->toPlainText().isEmpty())
        Dados.Descricao = ValorOpcionalTexto(edDescricao->toPlainText());
    // With neither button checked the type stays absent, and the same goes for the operation
    // below.
    if (rbEntrada->isChecked())
        Dados.Tipo = ValorOpcionalTexto("E");
    else if (rbSaida->isChecked())
        Dados.Tipo = ValorOpcionalTexto("S");
    if (rbDentro->isChecked())
        Dados.Operacao = ValorOpcionalTexto("D");
    else if (rbFora->isChecked())
        Dados.Operacao = ValorOpcionalTexto("F");
    else if (rbExterior->isChecked())
        Dados.Operacao = ValorOpcionalTexto("E");
    else if (rbIndiferente->isChecked())
        Dados.Operacao = ValorOpcionalTexto("X");
    Dados.Estoque = Flag(ckEstoque);
    Dados.IPI = Flag(ckIPI);
    Dados.Contribuicoes = Flag(ckContribuicoes);
    Dados.Fiscal = Flag(ckFiscal);
    Dados.Comissao = Flag(ckComissao);
    Dados.Venda = Flag(ckVenda);
    // The blank first row carries an empty QVariant, so choosing it clears the account; the
    // correspondences below work the same way.
    DefinirCampoCFOP(Dados, 7, cbConta->currentData());
    for (int i = 0; i < 8; ++i)
        DefinirCampoCFOP(Dados, 10 + i, cbCorrespondencia[i]->currentData());
}

// Switches the tab between editing and waiting for an unknown result. While pending, the fields
// are locked so that the draft stays the one that was sent, and the two buttons take on other
// meanings, which SalvarCadastro and EncerrarCadastroCFOP pick by asking the flow.
void TfrmCFOPCadastro::OperacaoPendente(bool Pendente) {
    pnCorpo->setEnabled(!Pendente);
    // The confirm button must work in both states, since it is the way to query a pending result.
    btConfirma->setEnabled(true);
    btConfirma->setText(Pendente ? QStringLiteral("Consultar") : QStringLiteral("Salvar"));
    btConfirma->setToolTip(Pendente ? QStringLiteral("Consultar o estado do CFOP (F12)")
                                    : QStringLiteral("Salvar (F12)"));
    btCancela->setText(Pendente ? framework::kEncerrarSemConfirmar : QStringLiteral("Cancelar"));
}

// ---- list ----

TfrmCFOPManutencao::TfrmCFOPManutencao(QWidget* parent) : framework::TfrmBasicaManutencao(parent) {
    // Sets up the grid and the panel that asks about a delete. Nothing here touches the database;
    // that waits for Abrir.
    setObjectName(QStringLiteral("frmCFOPManutencao"));
    gridDados->DefinirColunas({{"CFOP_CODIGO_TEXTO", QString::fromUtf8("Código"), 70},
                               {"CFOP_DESCRESUMIDA", QString::fromUtf8("Descrição resumida"), 220},
                               {"CFOP_TIPO_TEXTO", QStringLiteral("Tipo"), 80},
                               {"CFOP_OPERACAO_TEXTO", QString::fromUtf8("Operação"), 120},
                               {"CFOP_DESCRICAO", QString::fromUtf8("Descrição completa"), 460}});
    pnConfirmacao = new QWidget(this);
    pnConfirmacao->setObjectName(QStringLiteral("pnConfirmacao"));
    auto* l = new QHBoxLayout(pnConfirmacao);
    l->addStretch(1);
    btApurar = new QPushButton(QStringLiteral("Consultar"), pnConfirmacao);
    btApurar->setObjectName(QStringLiteral("btApurar"));
    btConfirmarExclusao = new QPushButton(QStringLiteral("Confirmar"), pnConfirmacao);
    btConfirmarExclusao->setObjectName(QStringLiteral("btConfirmarExclusao"));
    btCancelarExclusao = new QPushButton(QStringLiteral("Cancelar"), pnConfirmacao);
    btCancelarExclusao->setObjectName(QStringLiteral("btCancelarExclusao"));
    l->addWidget(btApurar);
    l->addWidget(btConfirmarExclusao);
    l->addWidget(btCancelarExclusao);
    // Places the panel just above the last item of the base window's layout.
    if (auto* raiz = qobject_cast<QVBoxLayout*>(layout()))
        raiz->insertWidget(raiz->count() - 1, pnConfirmacao);
    pnConfirmacao->hide();
    btApurar->hide();
    connect(btApurar, &QPushButton::clicked, this, [this] { ApurarClick(); });
    connect(btConfirmarExclusao, &QPushButton::clicked, this, [this] { ConfirmarExclusaoClick(); });
    connect(btCancelarExclusao, &QPushButton::clicked, this, [this] { CancelarExclusaoClick(); });
}

TfrmCFOPManutencao::~TfrmCFOPManutencao() {
    // Lets go of the control while this window is still whole. It was built on *this, and the flow
    // and other members are destroyed as soon as this body ends.
    AdotarControleCadastro(nullptr);
}

// Abrir hands the repository made here to the flow as well, so list and flow work on the same one.
std::shared_ptr<TRepositorioCFOP> TfrmCFOPManutencao::CriarRepositorio(
    platform::db::Connection& AConexao) {
    return std::make_shared<TRepositorioCFOP>(AConexao);
}

// Prepares the window in a fixed order: the base first, then the connection, the repository built
// on it, the flow that uses the repository, and last the list. Calls that reach the flow or the
// repository depend on this having run.
void TfrmCFOPManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                               bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    DefinirTituloJanela(QString::fromUtf8("Manutenção de CFOP"));
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    FRepositorio = CriarRepositorio(*Conexao);
    using A = framework::TAcaoCadastroSimples;
    // Translates the framework's rights into those of the flow one by one. A user with only
    // csEditar gets a flow that refuses to start an insert or a delete, whatever the buttons
    // allow.
    TPermissoesCFOP permissoes;
    if (Permissoes.Contem(A::csIncluir))
        permissoes.Incluir(TAcaoCFOP::acIncluir);
    if (Permissoes.Contem(A::csEditar))
        permissoes.Incluir(TAcaoCFOP::acEditar);
    if (Permissoes.Contem(A::csExcluir))
        permissoes.Incluir(TAcaoCFOP::acExcluir);
    FFluxo = std::make_unique<TFluxoCFOP>(FRepositorio, permissoes);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCFOPManutencao>>(*this));
    ConfigurarExportacao(QStringLiteral("CFOP"), PodeExportar);
    men_Utilitario->setEnabled(PodeExportar);
    ConfigurarBusca(QString::fromUtf8("Buscar por código ou descrição"), CamposBuscaCFOP());
    cad_MarcarTudo->setVisible(false);
    // The available actions depend on the focused row, so they are worked out again whenever the
    // focus moves.
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarAcoes(); });
    // If the first load fails, the window still opens and shows the error; AtualizarClick can then
    // try again.
    try {
        CarregarLista(0);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

TfrmCFOPManutencao* TfrmCFOPManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCFOPManutencao>(AOwner, kMenuCFOP);
}

// Loads the rows, reapplies the search, and only then looks for Codigo, since the earlier steps
// can change which row is current. The grid is redrawn last to show that position. A Codigo of 0
// means that no row is looked for. Exceptions go to the caller, which decides what to tell the
// user.
void TfrmCFOPManutencao::CarregarLista(int Codigo) {
    FRepositorio->CarregarLista(Lista);
    ReaplicarBusca();
    if (Codigo != 0)
        Lista.Locate({"CFOP_IDCFOP"}, {Codigo});
    gridDados->Recarregar();
    AtualizarAcoes();
}

// Returns 0 when the list is closed, is empty or has no current row; callers treat 0 as no
// selection.
int TfrmCFOPManutencao::CodigoSelecionado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value("CFOP_IDCFOP").toInt();
}

void TfrmCFOPManutencao::AtualizarAcoes() {
    // A new record needs no selected row, but the other two actions do.
    const bool linha = CodigoSelecionado() != 0;
    AtualizarAcoesCadastro(true, linha, linha);
}

void TfrmCFOPManutencao::NovoClick() {
    IniciarCadastro(TAcaoCFOP::acIncluir);
}

void TfrmCFOPManutencao::EditarClick() {
    if (CodigoSelecionado() == 0)
        return;
    IniciarCadastro(TAcaoCFOP::acEditar);
}

// Opens the tab for an insert or an edit. The flow is started first and the tab created only if it
// agrees, so a refusal leaves nothing to take down. An open tab blocks a second one, because both
// would share FDados and the flow.
void TfrmCFOPManutencao::IniciarCadastro(TAcaoCFOP Acao) {
    if (FCadastro)
        return;
    FDados = TDadosCFOP();
    TfrmCFOPCadastro* aba = nullptr;
    try {
        if (!FFluxo->Iniciar(Acao, CodigoSelecionado(), FDados)) {
            // Reports the row as unavailable only when the other two reasons for a refusal, an
            // operation already active or a right not held, are ruled out.
            if (!FFluxo->Ativa() && FFluxo->Permissoes().Contem(Acao))
                ExibirEstado(kIndisponivel);
            return;
        }
        aba = new TfrmCFOPCadastro(this);
        // The lists come first, because Abrir selects values in them.
        aba->CarregarSeletores(*FRepositorio);
        aba->Abrir(FDados, Acao == TAcaoCFOP::acIncluir);
        // Forgets the save of an earlier tab, so closing this one without saving does not move the
        // list.
        FUltimoGravado = 0;
        ExibirEstado(QString());
        FCadastro = aba;
        MostrarCadastro(
            aba, [this] { SalvarCadastro(); }, [this] { EncerrarCadastroCFOP(); });
    } catch (const std::exception& e) {
        // The flow may already have started when the tab failed. Without the cancel it would stay
        // active and refuse the next operation.
        if (!FFluxo->Pendente())
            FFluxo->Cancelar();
        // Cleared before the tab is discarded, so that no dangling pointer is left behind to block
        // the next opening.
        FCadastro = nullptr;
        if (aba)
            DescartarCadastro(aba);
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Serves both meanings of the confirm button: it queries while a result is pending and saves
// otherwise. The pending case must not read the fields or save again, since the first write may
// have gone through.
void TfrmCFOPManutencao::SalvarCadastro() {
    if (!FCadastro)
        return;
    TResultadoCFOP resultado;
    try {
        if (FFluxo->Pendente()) {
            FFluxo->Apurar(resultado);
        } else {
            // Takes the focus out of the field being edited, so whatever its loss of focus
            // triggers happens before the draft is read.
            FCadastro->btConfirma->setFocus();
            FCadastro->LerRascunho(FDados);
            FFluxo->Salvar(FDados, resultado);
        }
    } catch (const std::exception& e) {
        // The tab stays open with what was typed, and the user can press the button again.
        FCadastro->AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    ExibirResultado(resultado);
}

// Common end of save, delete and query. It shows the outcome in the tab or, with no tab, in the
// list and its panel; after a confirmed result it also reloads the list and closes the tab or
// prepares the next insert.
void TfrmCFOPManutencao::ExibirResultado(const TResultadoCFOP& Resultado) {
    const bool pendente = FFluxo->Pendente();
    if (FCadastro) {
        FCadastro->OperacaoPendente(pendente);
        if (Resultado.Estado == TEstadoCFOP::ecRejeitada) {
            // When the result lists fields to fill in, that list is passed on instead of the text.
            if (Resultado.Pendencias.isEmpty())
                FCadastro->AvisarValidacao(Resultado.Mensagem);
            else
                FCadastro->AvisarValidacao(Resultado.Pendencias);
        } else {
            FCadastro->ExibirMensagem(Resultado.Mensagem);
        }
    } else {
        ExibirEstado(Resultado.Mensagem);
        // The delete panel stays only for a pending result, and then offers the query and the
        // closing. A confirmed or refused delete hides it.
        pnConfirmacao->setVisible(pendente);
        btConfirmarExclusao->setVisible(false);
        btApurar->setVisible(pendente);
        btCancelarExclusao->setVisible(pendente);
        if (pendente)
            btCancelarExclusao->setText(framework::kEncerrarSemConfirmar);
        AtualizarAcoes();
    }
    if (Resultado.Estado != TEstadoCFOP::ecConfirmada)
        return;
    // The code comes from the draft and not from the selected row, so after an edit from 5102 to
    // 5103 the list is positioned on 5103.
    FUltimoGravado = FDados.Codigo.FPresente ? FDados.Codigo.FValor : 0;
    QString texto = (QString::fromUtf8("Operação confirmada. ") + Resultado.Mensagem).trimmed();
    // The operation is already confirmed at this point. A failed reload is added to the message as
    // advice and must not look like a failed save.
    try {
        CarregarLista(FUltimoGravado);
    } catch (const std::exception& e) {
        texto +=
            QStringLiteral(" Use Atualizar para recarregar a lista. ") + platform::db::ErrorText(e);
    }
    if (FCadastro && FFluxo->Acao() == TAcaoCFOP::acIncluir) {
        // Continuous entry: a new CFOP with the defaults at once.
        FDados = TDadosCFOP();
        if (FFluxo->Iniciar(TAcaoCFOP::acIncluir, 0, FDados)) {
            FCadastro->Abrir(FDados, true);
            // Comes after Abrir, which clears the message of the tab.
            FCadastro->ExibirMensagem(texto);
            return;
        }
    }
    if (FCadastro)
        EncerrarCadastroCFOP();
    // Shown last, because EncerrarCadastroCFOP empties the state text. If the next insert could
    // not be started, the tab closes through here as well.
    ExibirEstado(texto);
}

// Closes the tab after a confirmed save and when the user cancels or gives up on a pending result.
void TfrmCFOPManutencao::EncerrarCadastroCFOP() {
    // A pending operation ignores Cancelar, so the check has to be ended first.
    if (FFluxo->Pendente())
        FFluxo->EncerrarConferencia();
    FFluxo->Cancelar();
    if (FCadastro) {
        // Cleared before the base closes the tab, so that code running during the closing finds no
        // tab to use.
        FCadastro = nullptr;
        EncerrarCadastro();
    }
    ExibirEstado(QString());
    // Returns to the last record saved from this tab. After a run of inserts that is the last one
    // confirmed, not the draft just abandoned.
    if (FUltimoGravado != 0) {
        Lista.Locate({"CFOP_IDCFOP"}, {FUltimoGravado});
        gridDados->Recarregar();
    }
    AtualizarAcoes();
}

// Starts a delete but removes nothing yet. The flow loads the row into FDados, and the panel then
// waits for a confirmation. An open tab or an active operation blocks it, since there is one flow
// and one draft.
void TfrmCFOPManutencao::ExcluirClick() {
    const int codigo = CodigoSelecionado();
    if (codigo == 0 || FCadastro || FFluxo->Ativa())
        return;
    FDados = TDadosCFOP();
    try {
        if (!FFluxo->Iniciar(TAcaoCFOP::acExcluir, codigo, FDados)) {
            if (!FFluxo->Ativa() && FFluxo->Permissoes().Contem(TAcaoCFOP::acExcluir))
                ExibirEstado(kIndisponivel);
            return;
        }
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
        return;
    }
    pnConfirmacao->show();
    btApurar->hide();
    btConfirmarExclusao->show();
    // An earlier delete that ended up pending may have left the other caption on this button.
    btCancelarExclusao->setText(QStringLiteral("Cancelar"));
    btCancelarExclusao->show();
    ExibirEstado(QString::fromUtf8("Confirma a exclusão do CFOP %1?").arg(codigo));
    AtualizarAcoes();
}

// Hides both buttons before saving so that the answer cannot be given twice. FDados still holds
// the row as it was when the question was asked, which lets the save notice that another session
// has removed it since.
void TfrmCFOPManutencao::ConfirmarExclusaoClick() {
    btConfirmarExclusao->hide();
    btCancelarExclusao->hide();
    TResultadoCFOP resultado;
    FFluxo->Salvar(FDados, resultado);
    ExibirResultado(resultado);
}

// Answers no to the question, or gives up on a pending delete. As in EncerrarCadastroCFOP, the
// check is ended before the cancel, which would otherwise have no effect.
void TfrmCFOPManutencao::CancelarExclusaoClick() {
    if (FFluxo->Pendente())
        FFluxo->EncerrarConferencia();
    pnConfirmacao->hide();
    btApurar->hide();
    FFluxo->Cancelar();
    btConfirmarExclusao->hide();
    btCancelarExclusao->hide();
    ExibirEstado(QString());
    AtualizarAcoes();
}

// Queries a pending delete. If the query itself fails, the flow is still pending and the panel is
// left as it is, so the user can ask again.
void TfrmCFOPManutencao::ApurarClick() {
    TResultadoCFOP resultado;
    try {
        FFluxo->Apurar(resultado);
    } catch (const std::exception& e) {
        ExibirEstado(QStringLiteral("Resultado indeterminado. Consulta indisponível. ") +
                     platform::db::ErrorText(e));
        return;
    }
    ExibirResultado(resultado);
}

void TfrmCFOPManutencao::AtualizarClick() {
    try {
        // The selected code is read before the reload, so the same row is looked for afterwards.
        CarregarLista(CodigoSelecionado());
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

// Before Abrir there is no flow and only the base decides. Afterwards both have to agree, so a
// pending result keeps the window open.
bool TfrmCFOPManutencao::PodeFechar() const {
    return (!FFluxo || FFluxo->PodeFechar()) && framework::TfrmBasicaManutencao::PodeFechar();
}

// Chooses the advice shown when the window cannot close. Pending is asked first, because its way
// out is the same whatever the action was.
QString TfrmCFOPManutencao::OrientacaoFechamento() const {
    if (FFluxo && FFluxo->Pendente())
        return kOrientacaoPendente;
    if (FFluxo && FFluxo->Ativa()) {
        if (FFluxo->Acao() == TAcaoCFOP::acExcluir)
            return kOrientacaoExclusao;
        if (FFluxo->Acao() == TAcaoCFOP::acIncluir)
            return kOrientacaoInclusao;
    }
    // Reached by an open edit as well as by a flow that is idle or not yet created.
    return framework::kOrientacaoFechamentoPadrao;
}

}  // namespace tax
