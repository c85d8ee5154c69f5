#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "invoicing/editor/core/regras_tela_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"
#include "invoicing/editor/ui/frm_nfsaida_procurar_cupom.h"
#include "invoicing/editor/ui/frm_nfsaida_selecionar_itens_devolucao.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/referencias.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::base::Currency;
using platform::db::MemoryTable;
using platform::ui::TColunaGrade;
using platform::ui::TResumoColuna;

namespace {

std::function<QDate()>& Hoje() {
    static std::function<QDate()> h;
    return h;
}
TfrmNFSaidaCadastro::TCriarEditorItem& CriacaoEditorItem() {
    static TfrmNFSaidaCadastro::TCriarEditorItem c;
    return c;
}
TfrmNFSaidaCadastro::TProcurarReferencia& ProcuraReferencia() {
    static TfrmNFSaidaCadastro::TProcurarReferencia p;
    return p;
}
std::function<std::vector<TCupomReferencia>()>& ProcuraCupom() {
    static std::function<std::vector<TCupomReferencia>()> p;
    return p;
}
TEdicaoNFSaida::TEscolhaItensDevolucao& EscolhaDevolucao() {
    static TEdicaoNFSaida::TEscolhaItensDevolucao e;
    return e;
}

Currency LerValor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

Currency ComoDinheiro(const QVariant& v) {
    if (v.isNull())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// ",#0.00": thousands grouped, two decimals.
QString Formatar(Currency c) {
    const QString t = c.ToString(2, QLatin1Char(','));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    QString inteiro = t.section(QLatin1Char(','), 0, 0);
    if (negativo)
        inteiro.remove(0, 1);
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           t.section(QLatin1Char(','), 1);
}

QString ChaveEmGrupos(const QString& chave) {
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

void Preencher(QComboBox* combo, const std::vector<TOpcaoNFSaida>& opcoes, bool vazio = true) {
    const QSignalBlocker b(combo);
    combo->clear();
    if (vazio)
        combo->addItem(QString(), QVariant());
    for (const TOpcaoNFSaida& o : opcoes)
        combo->addItem(o.Texto, o.Codigo);
}

void Selecionar(QComboBox* combo, const QVariant& codigo) {
    const QSignalBlocker b(combo);
    int i = -1;
    for (int k = 0; k < combo->count(); ++k) {
        const QVariant d = combo->itemData(k);
        if (!d.isNull() && !codigo.isNull() &&
            d.toString().trimmed() == codigo.toString().trimmed()) {
            i = k;
            break;
        }
    }
    if (i < 0 && combo->isEditable()) {
        combo->setEditText(codigo.toString());
        return;
    }
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

QButtonGroup* Opcoes(QWidget* pai, QGroupBox*& grupo, const QString& titulo,
                     const QList<QPair<QString, QString>>& itens, const char* nome) {
    grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(grupo);
    auto* g = new QButtonGroup(grupo);
    int id = 0;
    for (const auto& [texto, codigo] : itens) {
        auto* r = new QRadioButton(texto, grupo);
        r->setProperty("codigo", codigo);
        l->addWidget(r);
        g->addButton(r, id++);
    }
    return g;
}

QString CodigoOpcao(QButtonGroup* g) {
    return g->checkedButton() ? g->checkedButton()->property("codigo").toString() : QString();
}

void MarcarOpcao(QButtonGroup* g, const QString& codigo) {
    const QSignalBlocker b(g);
    for (QAbstractButton* r : g->buttons())
        if (r->property("codigo").toString() == codigo.trimmed()) {
            r->setChecked(true);
            return;
        }
    g->setExclusive(false);
    for (QAbstractButton* r : g->buttons())
        r->setChecked(false);
    g->setExclusive(true);
}

bool Sim(QWidget* pai, const QString& titulo, const QString& mensagem, int botaoDefault = 0) {
    Q_UNUSED(pai);
    // 1: "No" is the default button.
    return framework::TMensagemControl::ShowConfirmacaoComTitulo(
               titulo, mensagem, botaoDefault == 1 ? framework::MB_DEFBUTTON2 : 0) ==
           framework::mrYes;
}

QString NomeUsuario() {
    return framework::UsuarioSessao().Nome();
}

}  // namespace

void TfrmNFSaidaCadastro::DefinirHoje(std::function<QDate()> h) {
    Hoje() = std::move(h);
}
void TfrmNFSaidaCadastro::DefinirEditorItem(TCriarEditorItem c) {
    CriacaoEditorItem() = std::move(c);
}
void TfrmNFSaidaCadastro::DefinirProcuraReferencia(TProcurarReferencia p) {
    ProcuraReferencia() = std::move(p);
}
void TfrmNFSaidaCadastro::DefinirProcuraCupom(std::function<std::vector<TCupomReferencia>()> p) {
    ProcuraCupom() = std::move(p);
}
void TfrmNFSaidaCadastro::DefinirEscolhaDevolucao(TEdicaoNFSaida::TEscolhaItensDevolucao e) {
    EscolhaDevolucao() = std::move(e);
}

TfrmNFSaidaCadastro::TfrmNFSaidaCadastro(QWidget* AOwner, bool Novo, int Numero, int Serie,
                                         const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSaidaCadastro"));
    setWindowTitle(kDescricaoEmissaoNF);
    SetTudoMaisculo(false);
    const QDate hoje = Hoje() ? Hoje()() : QDate::currentDate();
    try {
        FEdicao = std::make_unique<TEdicaoNFSaida>(Novo, Numero, Serie, hoje, FDefinicao);
    } catch (const framework::EInvalidOpException&) {
        throw platform::db::DbError(
            QString::fromUtf8("A Nota de Saída selecionada não está disponível."));
    }
    FEdicao->DefinirUsuario(NomeUsuario());
    FCarregando = true;
    MontarTela();
    CarregarListas();
    DefinirTitulo(
        Novo ? QStringLiteral("Adicionar nota de saída") : QStringLiteral("Editar nota de saída"),
        !Novo);
    ExibirCabecalho();
    ExibirGrades();
    CarregarNaturezas();
    CarregarCFOPs();
    {
        const int cliente = TextoCabecalho(QStringLiteral("NFS_IDCLIENTE")).toInt();
        if (cliente > 0)
            FUFCliente = LerUFsClienteEmpresa(cliente, FDefinicao).UFCliente;
    }
    FUFEntrega = TextoCabecalho(QStringLiteral("ENTREGA_UF")).toUpper();
    FUFRetirada = TextoCabecalho(QStringLiteral("RETIRADA_UF")).toUpper();
    CarregarCidades(QStringLiteral("ENTREGA_"), cbEntregaCidade);
    CarregarCidades(QStringLiteral("RETIRADA_"), cbRetiradaCidade);
    setWindowTitle(QStringLiteral("%1 - [%2]")
                       .arg(kDescricaoEmissaoNF, TextoCabecalho(QStringLiteral("NFS_SITUACAO"))));
    if (Novo)
        pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsImportacao), false);
    lbCodigo->setText(Novo ? QString() : QString::number(Numero));
    AplicarRegras();
    pgNota->setCurrentIndex(0);
    pgReferencias->setCurrentIndex(0);
    pgPrincipal->setCurrentIndex(0);
    FCarregando = false;
    FMostrou = true;
    ConfigurarAcoes([this] { Salvar(); },
                    [this] {
                        MemoryTable& c = FEdicao->Rascunho().FCabecalho;
                        if (c.State() == MemoryTable::RowState::Edit)
                            c.Cancel();
                        close();
                    });
}

TfrmNFSaidaCadastro::~TfrmNFSaidaCadastro() {
    delete FEditorDetalhe;
    FEditorDetalhe = nullptr;
}

QString TfrmNFSaidaCadastro::TextoCabecalho(const QString& Coluna) const {
    const MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (c.IsEmpty() || c.FieldIndex(Coluna) < 0)
        return QString();
    return c.Value(Coluna).toString().trimmed();
}

void TfrmNFSaidaCadastro::DefinirCabecalho(const QString& Coluna, const QVariant& Valor) {
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (c.IsEmpty())
        return;
    if (c.State() == MemoryTable::RowState::Browse)
        c.Edit();
    c.SetValue(Coluna, Valor);
}

void TfrmNFSaidaCadastro::CampoTexto(QLineEdit* Editor, const QString& Coluna, bool Maiusculo) {
    FCampos.append(
        {Editor, Coluna, [this, Editor, Coluna] { Editor->setText(TextoCabecalho(Coluna)); }});
    connect(Editor, &QLineEdit::editingFinished, this, [this, Editor, Coluna, Maiusculo] {
        if (FCarregando || Editor->isReadOnly())
            return;
        const QString t = Maiusculo ? Editor->text().toUpper() : Editor->text();
        if (t.trimmed() == TextoCabecalho(Coluna))
            return;
        DefinirCabecalho(Coluna, t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()));
    });
}

void TfrmNFSaidaCadastro::CampoData(QLineEdit* Editor, const QString& Coluna) {
    Editor->setInputMask(QStringLiteral("99/99/9999;_"));
    FCampos.append({Editor, Coluna, [this, Editor, Coluna] {
                        const QVariant v = FEdicao->Rascunho().FCabecalho.Value(Coluna);
                        const QDate d = v.toDate();
                        Editor->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                                    : QString());
                    }});
    connect(Editor, &QLineEdit::editingFinished, this, [this, Editor, Coluna] {
        if (FCarregando || Editor->isReadOnly())
            return;
        const QDate d = QDate::fromString(Editor->text(), QStringLiteral("dd/MM/yyyy"));
        DefinirCabecalho(Coluna, d.isValid() ? QVariant(d) : QVariant());
    });
}

void TfrmNFSaidaCadastro::CampoCombo(QComboBox* Combo, const QString& Coluna) {
    FCampos.append({Combo, Coluna, [this, Combo, Coluna] {
                        Selecionar(Combo, FEdicao->Rascunho().FCabecalho.Value(Coluna));
                    }});
    connect(Combo, &QComboBox::activated, this, [this, Combo, Coluna] {
        if (FCarregando)
            return;
        DefinirCabecalho(Coluna, Combo->currentData());
        if (Coluna == QLatin1String("NFS_IDVENDEDOR"))
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
        if (Coluna == QLatin1String("NFS_DESTINO"))
            CarregarCFOPs();
        if (Coluna == QLatin1String("NFS_IDPARCELAMENTO") || Coluna == QLatin1String("NFS_DESTINO"))
            AplicarRegras();
    });
}

void TfrmNFSaidaCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(framework::TfrmBasicaCadastroAba::tbsDados);
    pgPrincipal = new QTabWidget(framework::TfrmBasicaCadastroAba::tbsDados);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    raiz->addWidget(pgPrincipal);
    // The item editor takes the tab's place while it is open.
    FPainelEditor = new QWidget(framework::TfrmBasicaCadastroAba::tbsDados);
    FPainelEditor->setObjectName(QStringLiteral("pnEditorItem"));
    auto* le = new QVBoxLayout(FPainelEditor);
    le->setContentsMargins(0, 0, 0, 0);
    FPainelEditor->hide();
    raiz->addWidget(FPainelEditor);
    tbsDadosNota = MontarDadosNota();
    pgPrincipal->addTab(tbsDadosNota, QStringLiteral("Dados da &Nota Fiscal"));
    MontarAbasSecundarias();
}

QWidget* TfrmNFSaidaCadastro::MontarDadosNota() {
    auto* aba = new QWidget(pgPrincipal);
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    QGroupBox* g = nullptr;
    rgTipo = Opcoes(aba, g, QStringLiteral(" Tipo "),
                    {{QStringLiteral("Entrada"), QStringLiteral("E")},
                     {QString::fromUtf8("Saída"), QStringLiteral("S")}},
                    "rgTipo");
    topo->addWidget(g);
    rgFinalidade = Opcoes(aba, g, QStringLiteral(" Finalidade "),
                          {{QStringLiteral("Normal"), QStringLiteral("N")},
                           {QStringLiteral("Complementar"), QStringLiteral("C")},
                           {QStringLiteral("Ajuste"), QStringLiteral("A")},
                           {QString::fromUtf8("Devolução"), QStringLiteral("D")}},
                          "rgFinalidade");
    topo->addWidget(g);
    rgTipoEmissao = Opcoes(aba, grpTipoEmissao, QString::fromUtf8(" Tipo de emissão "),
                           {{QStringLiteral("Normal"), QStringLiteral("N")},
                            {QStringLiteral("SVC"), QStringLiteral("S")}},
                           "rgTipoEmissao");
    topo->addWidget(grpTipoEmissao);
    topo->addStretch(1);
    v->addLayout(topo);
    connect(rgTipo, &QButtonGroup::idClicked, this, [this] { TipoAlterado(); });
    connect(rgFinalidade, &QButtonGroup::idClicked, this, [this] { FinalidadeAlterada(); });
    connect(rgTipoEmissao, &QButtonGroup::idClicked, this, [this] { TipoEmissaoAlterado(); });

    pgNota = new QTabWidget(aba);
    pgNota->setObjectName(QStringLiteral("pgNota"));
    grpNota = new QGroupBox(pgNota);
    grpNota->setObjectName(QStringLiteral("grpNota"));
    grpNota->setFlat(true);
    auto* gl = new QGridLayout(grpNota);
    const auto campo = [gl, this](const QString& texto, int linha, int coluna, QWidget* w,
                                  int largura = 1) {
        gl->addWidget(new QLabel(texto, grpNota), linha * 2, coluna, 1, largura);
        gl->addWidget(w, linha * 2 + 1, coluna, 1, largura);
    };
    const auto edit = [this](const char* nome, int limite) {
        auto* ed = new QLineEdit(grpNota);
        ed->setObjectName(QString::fromLatin1(nome));
        if (limite > 0)
            ed->setMaxLength(limite);
        return ed;
    };
    edEmissao = edit("edEmissao", 0);
    CampoData(edEmissao, QStringLiteral("NFS_DTEMISSAO"));
    campo(QString::fromUtf8("Emissão *"), 0, 0, edEmissao);
    edSaida = edit("edSaida", 0);
    CampoData(edSaida, QStringLiteral("NFS_DTSAIDA"));
    campo(QString::fromUtf8("Saída *"), 0, 1, edSaida);
    edHora = edit("edHora", 0);
    edHora->setInputMask(QStringLiteral("99:99;_"));
    FCampos.append(
        {edHora, QStringLiteral("NFS_HRSAIDA"), [this] {
             const QTime t =
                 FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_HRSAIDA")).toTime();
             edHora->setText(t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString());
         }});
    connect(edHora, &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        const QTime t = QTime::fromString(edHora->text(), QStringLiteral("hh:mm"));
        DefinirCabecalho(QStringLiteral("NFS_HRSAIDA"), t.isValid() ? QVariant(t) : QVariant());
    });
    campo(QStringLiteral("Hora"), 0, 2, edHora);
    edNumero = edit("edNumero", 9);
    edNumero->setReadOnly(true);
    CampoTexto(edNumero, QStringLiteral("NFS_IDNFSAIDA"));
    campo(QString::fromUtf8("Número *"), 0, 3, edNumero);
    edSerie = edit("edSerie", 3);
    CampoTexto(edSerie, QStringLiteral("NFS_SERIE"));
    connect(edSerie, &QLineEdit::editingFinished, this, [this] {
        if (!FCarregando)
            CarregarNaturezas();
    });
    campo(QString::fromUtf8("Série *"), 0, 4, edSerie);
    SeletorCliente = new registrations::TfraSeletorCliente(grpNota);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    campo(QStringLiteral("Cliente *"), 1, 0, SeletorCliente, 5);
    cbNatureza = new QComboBox(grpNota);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbNatureza->setEditable(true);
    cbNatureza->setInsertPolicy(QComboBox::NoInsert);
    FCampos.append({cbNatureza, QStringLiteral("NFS_NATUREZAOPERACAO"), [this] {
                        const QSignalBlocker b(cbNatureza);
                        cbNatureza->setEditText(
                            TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO")));
                    }});
    connect(cbNatureza->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        const QString t = cbNatureza->currentText().trimmed().toUpper().left(60);
        if (t != TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO")))
            DefinirCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO"), t);
    });
    campo(QString::fromUtf8("Natureza da operação *"), 2, 0, cbNatureza, 3);
    cbVendedor = new QComboBox(grpNota);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    CampoCombo(cbVendedor, QStringLiteral("NFS_IDVENDEDOR"));
    campo(QStringLiteral("Vendedor"), 2, 3, cbVendedor, 2);
    lbContingenciaDataHora = new QLabel(grpNota);
    edContingenciaDataHora = edit("edContingenciaDataHora", 0);
    edContingenciaDataHora->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
    FCampos.append(
        {edContingenciaDataHora, QStringLiteral("NFS_NFE_SCAN_DTHR"), [this] {
             const QDateTime d = FEdicao->Rascunho()
                                     .FCabecalho.Value(QStringLiteral("NFS_NFE_SCAN_DTHR"))
                                     .toDateTime();
             edContingenciaDataHora->setText(
                 d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
         }});
    connect(edContingenciaDataHora, &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        const QDateTime d = QDateTime::fromString(edContingenciaDataHora->text(),
                                                  QStringLiteral("dd/MM/yyyy hh:mm"));
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_DTHR"),
                         d.isValid() ? QVariant(d) : QVariant());
    });
    gl->addWidget(lbContingenciaDataHora, 6, 0);
    gl->addWidget(edContingenciaDataHora, 7, 0);
    lbContingenciaJustificativa = new QLabel(grpNota);
    edContingenciaJustificativa = edit("edContingenciaJustificativa", 256);
    CampoTexto(edContingenciaJustificativa, QStringLiteral("NFS_NFE_SCAN_JUSTIF"));
    gl->addWidget(lbContingenciaJustificativa, 6, 1);
    gl->addWidget(edContingenciaJustificativa, 7, 1, 1, 4);
    edChave = edit("edChave", 0);
    edChave->setReadOnly(true);
    FCampos.append({edChave, QStringLiteral("NFS_NFE_CHAVE"), [this] {
                        edChave->setText(
                            ChaveEmGrupos(TextoCabecalho(QStringLiteral("NFS_NFE_CHAVE"))));
                    }});
    campo(QStringLiteral("Chave de acesso"), 4, 0, edChave, 3);
    auto* flags = new QHBoxLayout;
    chkAPrazo = new QCheckBox(QStringLiteral("Pagamento a prazo"), grpNota);
    chkAPrazo->setObjectName(QStringLiteral("chkAPrazo"));
    chkInserirCaixa = new QCheckBox(QStringLiteral("Inserir no Caixa"), grpNota);
    chkInserirCaixa->setObjectName(QStringLiteral("chkInserirCaixa"));
    chkConsumidorFinal = new QCheckBox(QStringLiteral("Venda a Consumidor Final"), grpNota);
    chkConsumidorFinal->setObjectName(QStringLiteral("chkConsumidorFinal"));
    flags->addWidget(chkAPrazo);
    flags->addWidget(chkInserirCaixa);
    flags->addWidget(chkConsumidorFinal);
    gl->addLayout(flags, 9, 3, 1, 2);
    connect(chkAPrazo, &QCheckBox::clicked, this, [this] { APrazoAlterado(); });
    connect(chkInserirCaixa, &QCheckBox::clicked, this, [this] { InserirCaixaAlterado(); });
    connect(chkConsumidorFinal, &QCheckBox::clicked, this, [this](bool marcado) {
        if (FCarregando)
            return;
        DefinirCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL"),
                         marcado ? QStringLiteral("1") : QStringLiteral("0"));
        AplicarRegras();
    });
    cbDestino = new QComboBox(grpNota);
    cbDestino->setObjectName(QStringLiteral("cbDestino"));
    cbDestino->addItem(QStringLiteral("Interna"), 0);
    cbDestino->addItem(QStringLiteral("Externa"), 1);
    cbDestino->addItem(QStringLiteral("Exterior"), 2);
    CampoCombo(cbDestino, QStringLiteral("NFS_DESTINO"));
    campo(QString::fromUtf8("Destino Operação"), 5, 0, cbDestino);
    cbPresenca = new QComboBox(grpNota);
    cbPresenca->setObjectName(QStringLiteral("cbPresenca"));
    const char* presencas[] = {"0 - Não",
                               "1 - Presencial",
                               "2 - Internet",
                               "3 - Tele Atendimento",
                               "4 - Entrega Domicilio",
                               "5 - Presencial Fora do Estabelecimento",
                               "6 - Outros"};
    for (int i = 0; i < 7; ++i)
        cbPresenca->addItem(QString::fromUtf8(presencas[i]), i);
    CampoCombo(cbPresenca, QStringLiteral("NFS_INDPRESENCA"));
    campo(QString::fromUtf8("Indicador de presença *"), 5, 1, cbPresenca, 2);
    pgNota->addTab(grpNota, QStringLiteral("Nota"));
    pgNota->addTab(MontarLocal(QStringLiteral("ENTREGA_"), cbEntregaUF, cbEntregaCidade),
                   QString::fromUtf8("Endereço Entrega"));
    pgNota->addTab(MontarLocal(QStringLiteral("RETIRADA_"), cbRetiradaUF, cbRetiradaCidade),
                   QString::fromUtf8("Endereço Retirada"));
    connect(pgNota, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FCarregando && i == 0)
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
    });
    v->addWidget(pgNota);

    grpImposto = new QGroupBox(QString::fromUtf8(" Cálculo do Imposto "), aba);
    grpImposto->setObjectName(QStringLiteral("grpImposto"));
    auto* gi = new QGridLayout(grpImposto);
    const struct {
        const char* Coluna;
        const char* Titulo;
    } totais[] = {{"NFS_VLRBASEICMS", "Base ICMS"},
                  {"NFS_VLRICMS", "ICMS"},
                  {"NFS_VLRBASEST", "Base ST"},
                  {"NFS_VLRST", "ST"},
                  {"NFS_VLRIPI", "IPI"},
                  {"NFS_IPI_VDEVOL", "IPI devolvido"},
                  {"NFS_VLRPRODUTO", "Produtos"},
                  {"NFS_VLRDESCONTO", "Desconto"},
                  {"NFS_VLRFRETE", "Frete"},
                  {"NFS_VLRSEGURO", "Seguro"},
                  {"NFS_VLRDESPESA", "Outras despesas"},
                  {"NFS_IRRF_ALIQUOTA", "% IRRF"},
                  {"NFS_VLRNOTAFISCAL", "Total da nota"}};
    int n = 0;
    for (const auto& t : totais) {
        auto* ed = new QLineEdit(grpImposto);
        const QString coluna = QString::fromLatin1(t.Coluna);
        ed->setObjectName(QStringLiteral("ed") + coluna);
        ed->setAlignment(Qt::AlignRight);
        const bool irrf = coluna == QLatin1String("NFS_IRRF_ALIQUOTA");
        ed->setEnabled(irrf);
        FCampos.append(
            {ed, coluna, [this, ed, coluna] {
                 ed->setText(Formatar(ComoDinheiro(FEdicao->Rascunho().FCabecalho.Value(coluna))));
             }});
        if (irrf) {
            edIRRF = ed;
            connect(ed, &QLineEdit::editingFinished, this, [this, ed, coluna] {
                if (FCarregando)
                    return;
                DefinirCabecalho(coluna, QVariant::fromValue(LerValor(ed->text())));
                CalcularNotaFiscal();
            });
        }
        if (coluna == QLatin1String("NFS_VLRNOTAFISCAL"))
            edTotalNota = ed;
        gi->addWidget(new QLabel(QString::fromUtf8(t.Titulo), grpImposto), (n / 7) * 2, n % 7);
        gi->addWidget(ed, (n / 7) * 2 + 1, n % 7);
        ++n;
    }
    v->addWidget(grpImposto);
    return aba;
}

QWidget* TfrmNFSaidaCadastro::MontarLocal(const QString& Prefixo, QComboBox*& UF,
                                          QComboBox*& Cidade) {
    auto* aba = new QWidget(pgNota);
    auto* g = new QGridLayout(aba);
    int n = 0;
    const auto campo = [&](const QString& texto, QWidget* w, int largura = 1) {
        g->addWidget(new QLabel(texto, aba), (n / 4) * 2, n % 4, 1, largura);
        g->addWidget(w, (n / 4) * 2 + 1, n % 4, 1, largura);
        n += largura;
    };
    const auto edit = [&](const char* coluna, const QString& texto, const QString& mascara = {}) {
        auto* ed = new QLineEdit(aba);
        ed->setObjectName(QStringLiteral("ed") + Prefixo + QString::fromLatin1(coluna));
        if (!mascara.isEmpty())
            ed->setInputMask(mascara);
        else
            ed->setMaxLength(60);
        CampoTexto(ed, Prefixo + QString::fromLatin1(coluna), true);
        campo(texto, ed);
    };
    edit("RAZAOSOCIAL", QString::fromUtf8("Razão social"));
    edit("CNPJCPF", QStringLiteral("CNPJ/CPF *"), QStringLiteral("99.999.999/9999-99;_"));
    edit("INSCESTRG", QStringLiteral("Inscrição estadual"));
    edit("ENDERECO", QString::fromUtf8("Endereço *"));
    edit("NUMERO", QString::fromUtf8("Número *"));
    edit("COMPLEMENTO", QStringLiteral("Complemento"));
    edit("BAIRRO", QStringLiteral("Bairro *"));
    UF = new QComboBox(aba);
    UF->setObjectName(QStringLiteral("cb") + Prefixo + QStringLiteral("UF"));
    CampoCombo(UF, Prefixo + QStringLiteral("UF"));
    connect(UF, &QComboBox::activated, this, [this, Prefixo] { LocalUFAlterada(Prefixo); });
    campo(QStringLiteral("UF *"), UF);
    Cidade = new QComboBox(aba);
    Cidade->setObjectName(QStringLiteral("cb") + Prefixo + QStringLiteral("CIDADE"));
    Cidade->setEditable(true);
    QComboBox* cidade = Cidade;
    FCampos.append({Cidade, Prefixo + QStringLiteral("CIDADE"), [this, cidade, Prefixo] {
                        const QSignalBlocker b(cidade);
                        cidade->setEditText(TextoCabecalho(Prefixo + QStringLiteral("CIDADE")));
                    }});
    connect(Cidade->lineEdit(), &QLineEdit::editingFinished, this, [this, cidade, Prefixo] {
        if (FCarregando)
            return;
        const QString t = cidade->currentText().trimmed().toUpper();
        if (t != TextoCabecalho(Prefixo + QStringLiteral("CIDADE")))
            DefinirCabecalho(Prefixo + QStringLiteral("CIDADE"),
                             t.isEmpty() ? QVariant() : QVariant(t));
    });
    campo(QStringLiteral("Cidade *"), Cidade);
    edit("CEP", QStringLiteral("CEP"), QStringLiteral("99.999-999;_"));
    edit("FONE", QStringLiteral("Telefone"), QStringLiteral("(\\0\\x\\x99) 9999.9999;_"));
    edit("EMAIL", QStringLiteral("E-mail"));
    return aba;
}

TEditorLinhaNFSaida* TfrmNFSaidaCadastro::EditorLinha(
    TDetalheNFSaida Detalhe, platform::ui::TGradeDados* Grade,
    const QVector<TEditorLinhaNFSaida::TCampo>& Campos, const QString& TextoIncluir, QWidget* Pai) {
    auto* e = new TEditorLinhaNFSaida(
        FEdicao->Rascunho().ObterDetalhe(Detalhe), Grade, Campos,
        [this, Detalhe](int linha, const QVariantMap& valores) {
            FEdicao->GravarLinhaDetalhe(Detalhe, linha, valores);
        },
        [this](const QString& m) { AvisarValidacao(m); }, TextoIncluir, Pai);
    e->setObjectName(QStringLiteral("edl") + Grade->objectName().mid(3));
    e->DefinirAoGravar([this] {
        ExibirGrades();
        AplicarRegras();
    });
    return e;
}

void TfrmNFSaidaCadastro::RemoverLinhaClick(TDetalheNFSaida Detalhe) {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(Detalhe);
    if (t.IsEmpty() || !FEdicao->SalvarHabilitado())
        return;
    FEdicao->RemoverLinhaDetalhe(Detalhe, qMax(t.RecNo(), 0));
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::RemoverAdicaoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnAdicoesDI);
    if (t.IsEmpty() || !FEdicao->SalvarHabilitado())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja realmente excluir o Registro selecionado?")
                 .arg(NomeUsuario()),
             1))
        return;
    RemoverLinhaClick(TDetalheNFSaida::dnAdicoesDI);
}

void TfrmNFSaidaCadastro::MontarAbasSecundarias() {
    using T = TEditorLinhaNFSaida::TTipo;
    using D = TDetalheNFSaida;
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    const auto botao = [](QWidget* pai, const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    const auto grade = [](MemoryTable& t, QWidget* pai, const char* nome,
                          const QVector<TColunaGrade>& colunas) {
        auto* g = new platform::ui::TGradeDados(t, pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->DefinirColunas(colunas);
        return g;
    };

    // "&Produtos"
    tbsProdutos = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsProdutos);
        grdItens = grade(
            r.FItens, tbsProdutos, "grdItens",
            {{QStringLiteral("NFSI_IDPRODUTO"), QString::fromUtf8("Código"), 70},
             {QStringLiteral("LOOK_PRODDESCRICAO"), QStringLiteral("Produto"), 260},
             {QStringLiteral("NFSI_IDCFOP"), QStringLiteral("CFOP"), 60},
             {QStringLiteral("NFSI_QUANTIDADE"), QStringLiteral("Quantidade"), 80},
             {QStringLiteral("NFSI_VLRUNITARIO"), QString::fromUtf8("Unitário"), 80},
             {QStringLiteral("NFSI_VLRDESCONTO"), QStringLiteral("Desconto"), 80},
             {QStringLiteral("NFSI_VLRTOTAL"), QStringLiteral("Total"), 90, TResumoColuna::rcSoma},
             {QStringLiteral("NFSI_VLRALIQUOTA"), QStringLiteral("ICMS %"), 60}});
        v->addWidget(grdItens, 1);
        auto* b = new QHBoxLayout;
        lbContadorItens = new QLabel(tbsProdutos);
        lbContadorItens->setObjectName(QStringLiteral("lbContadorItens"));
        btNovoItem = botao(tbsProdutos, QStringLiteral("Novo"), "btNovoItem");
        btEditarItem = botao(tbsProdutos, QStringLiteral("Editar"), "btEditarItem");
        btRemoverItem = botao(tbsProdutos, QStringLiteral("Remover"), "btRemoverItem");
        b->addWidget(lbContadorItens, 1);
        b->addWidget(btNovoItem);
        b->addWidget(btEditarItem);
        b->addWidget(btRemoverItem);
        v->addLayout(b);
        connect(btNovoItem, &QPushButton::clicked, this, [this] { NovoItemClick(); });
        connect(btEditarItem, &QPushButton::clicked, this, [this] { EditarItemClick(); });
        connect(btRemoverItem, &QPushButton::clicked, this, [this] { RemoverItemClick(); });
        connect(grdItens, &platform::ui::TGradeDados::duploClique, this,
                [this] { EditarItemClick(); });
        connect(grdItens, &platform::ui::TGradeDados::registroFocado, this,
                [this](int, int) { AplicarRegras(); });
    }
    pgPrincipal->addTab(tbsProdutos, QStringLiteral("&Produtos"));

    // "&Cupons"
    tbsCupons = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCupons);
        grdCupons = grade(r.ObterDetalhe(TDetalheNFSaida::dnCupons), tbsCupons, "grdCupons",
                          {{QStringLiteral("ECF"), QStringLiteral("ECF"), 80},
                           {QStringLiteral("COO"), QStringLiteral("COO"), 100}});
        v->addWidget(grdCupons, 1);
        lbOrientacaoCupom = new QLabel(tbsCupons);
        lbOrientacaoCupom->setObjectName(QStringLiteral("lbOrientacaoCupom"));
        lbOrientacaoCupom->setWordWrap(true);
        v->addWidget(lbOrientacaoCupom);
        pbCupons = new QProgressBar(tbsCupons);
        pbCupons->setObjectName(QStringLiteral("pbCupons"));
        pbCupons->hide();
        v->addWidget(pbCupons);
        auto* b = new QHBoxLayout;
        btAdicionarCupom = botao(tbsCupons, QStringLiteral("Adicionar"), "btAdicionarCupom");
        btRemoverCupom = botao(tbsCupons, QStringLiteral("Remover"), "btRemoverCupom");
        b->addStretch(1);
        b->addWidget(btAdicionarCupom);
        b->addWidget(btRemoverCupom);
        v->addLayout(b);
        connect(btAdicionarCupom, &QPushButton::clicked, this, [this] { AdicionarCupomClick(); });
        connect(btRemoverCupom, &QPushButton::clicked, this, [this] { RemoverCupomClick(); });
    }
    pgPrincipal->addTab(tbsCupons, QStringLiteral("&Cupons"));

    // "&Notas Referenciadas"
    tbsReferenciadas = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsReferenciadas);
        lbRestricaoReferencia = new QLabel(tbsReferenciadas);
        lbRestricaoReferencia->setObjectName(QStringLiteral("lbRestricaoReferencia"));
        lbRestricaoReferencia->setWordWrap(true);
        v->addWidget(lbRestricaoReferencia);
        pgReferencias = new QTabWidget(tbsReferenciadas);
        pgReferencias->setObjectName(QStringLiteral("pgReferencias"));
        tbsEletronica = new QWidget(pgReferencias);
        auto* ve = new QVBoxLayout(tbsEletronica);
        grdReferenciadas =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas), tbsEletronica,
                  "grdReferenciadas", {{QStringLiteral("CHAVE"), QStringLiteral("Chave"), 360}});
        ve->addWidget(grdReferenciadas);
        edlReferenciadas = EditorLinha(
            D::dnNotasReferenciadas, grdReferenciadas,
            {{QStringLiteral("CHAVE"), QStringLiteral("Chave de acesso"), T::tcTexto, 54}},
            QStringLiteral("Incluir chave"), tbsEletronica);
        ve->addWidget(edlReferenciadas);
        // The key is checked while it is typed; the row check runs again when it is posted.
        connect(edlReferenciadas->Texto(QStringLiteral("CHAVE")), &QLineEdit::textEdited, this,
                [this](const QString& t) {
                    QString digitos;
                    for (const QChar c : t)
                        if (!c.isSpace())
                            digitos += c;
                    edlReferenciadas->lbAviso->setText(
                        digitos.size() >= 44 ? FEdicao->ValidarChaveDigitada(digitos) : QString());
                });
        pgReferencias->addTab(tbsEletronica, QString::fromUtf8("Eletrônica"));
        tbsManual = new QWidget(pgReferencias);
        auto* vm = new QVBoxLayout(tbsManual);
        grdManuais =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais), tbsManual, "grdManuais",
                  {{QStringLiteral("SERIE"), QString::fromUtf8("Série"), 60},
                   {QStringLiteral("NUMERO"), QString::fromUtf8("Número"), 90},
                   {QStringLiteral("DT_EMISSAO"), QStringLiteral("Data"), 90},
                   {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 140},
                   {QStringLiteral("UF"), QStringLiteral("UF"), 40}});
        vm->addWidget(grdManuais);
        edlManuais =
            EditorLinha(D::dnReferenciasManuais, grdManuais,
                        {{QString::fromUtf8("SERIE"), QString::fromUtf8("Série"), T::tcInteiro, 3},
                         {QStringLiteral("NUMERO"), QString::fromUtf8("Número"), T::tcInteiro, 9},
                         {QStringLiteral("DT_EMISSAO"), QStringLiteral("Data"), T::tcData},
                         {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), T::tcTexto, 18},
                         {QStringLiteral("UF"), QStringLiteral("UF"), T::tcLista, 2,
                          CarregarListaSeletorNFSaida(TListaNFSaida::lnUFs, FDefinicao)}},
                        QStringLiteral("Incluir"), tbsManual);
        edlManuais->DefinirSomenteEdicao(true);
        vm->addWidget(edlManuais);
        pgReferencias->addTab(tbsManual, QStringLiteral("Manual"));
        v->addWidget(pgReferencias, 1);
        auto* b = new QHBoxLayout;
        btAdicionarReferencia =
            botao(tbsReferenciadas, QStringLiteral("Adicionar"), "btAdicionarReferencia");
        btRemoverReferencia =
            botao(tbsReferenciadas, QStringLiteral("Remover"), "btRemoverReferencia");
        b->addStretch(1);
        b->addWidget(btAdicionarReferencia);
        b->addWidget(btRemoverReferencia);
        v->addLayout(b);
        connect(btAdicionarReferencia, &QPushButton::clicked, this,
                [this] { AdicionarReferenciaClick(); });
        connect(btRemoverReferencia, &QPushButton::clicked, this,
                [this] { RemoverReferenciaClick(); });
    }
    pgPrincipal->addTab(tbsReferenciadas, QStringLiteral("&Notas Referenciadas"));

    // "Co&brança"
    tbsCobranca = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCobranca);
        grdDuplicatas =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas), tbsCobranca, "grdDuplicatas",
                  {{QStringLiteral("NUMERO_DOCUMENTO"), QString::fromUtf8("Número"), 140},
                   {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 100},
                   {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdDuplicatas, 1);
        edlDuplicatas = EditorLinha(
            D::dnDuplicatas, grdDuplicatas,
            {{QStringLiteral("NUMERO_DOCUMENTO"), QString::fromUtf8("Número"), T::tcTexto, 20},
             {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("VALOR"), QStringLiteral("Valor"), T::tcValor}},
            QStringLiteral("Incluir"), tbsCobranca);
        v->addWidget(edlDuplicatas);
        auto* b = new QHBoxLayout;
        b->addWidget(new QLabel(QStringLiteral("Parcelamento"), tbsCobranca));
        cbParcelamento = new QComboBox(tbsCobranca);
        cbParcelamento->setObjectName(QStringLiteral("cbParcelamento"));
        CampoCombo(cbParcelamento, QStringLiteral("NFS_IDPARCELAMENTO"));
        b->addWidget(cbParcelamento, 1);
        btGerarDuplicatas =
            botao(tbsCobranca, QStringLiteral("Gerar duplicatas"), "btGerarDuplicatas");
        btLimparDuplicatas =
            botao(tbsCobranca, QStringLiteral("Limpar duplicatas"), "btLimparDuplicatas");
        b->addWidget(btGerarDuplicatas);
        b->addWidget(btLimparDuplicatas);
        v->addLayout(b);
        auto* t = new QHBoxLayout;
        lbTotalNotaCobranca = new QLabel(tbsCobranca);
        lbTotalNotaCobranca->setObjectName(QStringLiteral("lbTotalNotaCobranca"));
        lbTotalDuplicatas = new QLabel(tbsCobranca);
        lbTotalDuplicatas->setObjectName(QStringLiteral("lbTotalDuplicatas"));
        t->addWidget(new QLabel(QStringLiteral("Total da nota"), tbsCobranca));
        t->addWidget(lbTotalNotaCobranca);
        t->addStretch(1);
        t->addWidget(new QLabel(QStringLiteral("Total das duplicatas"), tbsCobranca));
        t->addWidget(lbTotalDuplicatas);
        v->addLayout(t);
        connect(btGerarDuplicatas, &QPushButton::clicked, this, [this] { GerarDuplicatasClick(); });
        connect(btLimparDuplicatas, &QPushButton::clicked, this,
                [this] { LimparDuplicatasClick(); });
    }
    pgPrincipal->addTab(tbsCobranca, QString::fromUtf8("Co&brança"));

    // "Cartão"
    tbsCartao = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCartao);
        auto* g = new QGridLayout;
        const auto campo = [&](const QString& texto, int coluna, QWidget* w) {
            g->addWidget(new QLabel(texto, tbsCartao), 0, coluna);
            g->addWidget(w, 1, coluna);
        };
        edCartaoParcelas = new QLineEdit(QStringLiteral("1"), tbsCartao);
        edCartaoParcelas->setObjectName(QStringLiteral("edCartaoParcelas"));
        campo(QStringLiteral("Parcelas"), 0, edCartaoParcelas);
        edCartaoIntervalo = new QLineEdit(QStringLiteral("30"), tbsCartao);
        edCartaoIntervalo->setObjectName(QStringLiteral("edCartaoIntervalo"));
        campo(QStringLiteral("Intervalo (dias)"), 1, edCartaoIntervalo);
        edCartaoAutorizacao = new QLineEdit(tbsCartao);
        edCartaoAutorizacao->setObjectName(QStringLiteral("edCartaoAutorizacao"));
        edCartaoAutorizacao->setMaxLength(20);
        campo(QString::fromUtf8("Autorização"), 2, edCartaoAutorizacao);
        edCartaoNSU = new QLineEdit(tbsCartao);
        edCartaoNSU->setObjectName(QStringLiteral("edCartaoNSU"));
        edCartaoNSU->setMaxLength(20);
        campo(QStringLiteral("NSU"), 3, edCartaoNSU);
        cbCartaoBandeira = new QComboBox(tbsCartao);
        cbCartaoBandeira->setObjectName(QStringLiteral("cbCartaoBandeira"));
        campo(QStringLiteral("Bandeira"), 4, cbCartaoBandeira);
        v->addLayout(g);
        auto* b = new QHBoxLayout;
        btProcessarCartao = botao(tbsCartao, QStringLiteral("Processa"), "btProcessarCartao");
        btLimparCartao = botao(tbsCartao, QStringLiteral("Limpar"), "btLimparCartao");
        btRemoverCartao = botao(tbsCartao, QStringLiteral("Remover"), "btRemoverCartao");
        b->addStretch(1);
        b->addWidget(btProcessarCartao);
        b->addWidget(btLimparCartao);
        b->addWidget(btRemoverCartao);
        v->addLayout(b);
        grdCartao = grade(
            r.ObterDetalhe(TDetalheNFSaida::dnCartoes), tbsCartao, "grdCartao",
            {{QStringLiteral("CTC_IDCARTAO"), QStringLiteral("Bandeira"), 80},
             {QStringLiteral("CTC_NSU"), QStringLiteral("NSU"), 100},
             {QStringLiteral("CTC_AUTORIZACAO"), QString::fromUtf8("Autorização"), 100},
             {QStringLiteral("CTC_DTVENCIMENTO"), QStringLiteral("Vencimento"), 100},
             {QStringLiteral("CTC_VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdCartao, 1);
        edlCartao = EditorLinha(
            D::dnCartoes, grdCartao,
            {{QStringLiteral("CTC_DTVENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("CTC_VALOR"), QStringLiteral("Valor"), T::tcValor}},
            QStringLiteral("Incluir"), tbsCartao);
        edlCartao->DefinirSomenteEdicao(true);
        v->addWidget(edlCartao);
        connect(btProcessarCartao, &QPushButton::clicked, this, [this] { ProcessarCartaoClick(); });
        connect(btLimparCartao, &QPushButton::clicked, this, [this] { LimparCartaoClick(); });
        connect(btRemoverCartao, &QPushButton::clicked, this, [this] { RemoverCartaoClick(); });
    }
    pgPrincipal->addTab(tbsCartao, QString::fromUtf8("Cartão"));

    // "Cheque"
    tbsCheque = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsCheque);
        grdCheques = grade(
            r.ObterDetalhe(TDetalheNFSaida::dnCheques), tbsCheque, "grdCheques",
            {{QStringLiteral("CHR_IDBANCO"), QStringLiteral("Banco"), 70},
             {QStringLiteral("CHR_AGENCIA"), QString::fromUtf8("Agência"), 80},
             {QStringLiteral("CHR_CONTA"), QStringLiteral("Conta"), 100},
             {QStringLiteral("CHR_NUMCHEQUE"), QString::fromUtf8("Número"), 100},
             {QStringLiteral("CHR_DTVENCIMENTO"), QStringLiteral("Vencimento"), 100},
             {QStringLiteral("CHR_VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma},
             {QStringLiteral("CHR_OBSERVACAO"), QString::fromUtf8("Observação"), 200}});
        v->addWidget(grdCheques, 1);
        edlCheques = EditorLinha(
            D::dnCheques, grdCheques,
            {{QStringLiteral("CHR_IDBANCO"), QStringLiteral("Banco"), T::tcLista, 0,
              CarregarListaSeletorNFSaida(TListaNFSaida::lnBancos, FDefinicao)},
             {QStringLiteral("CHR_AGENCIA"), QString::fromUtf8("Agência"), T::tcTexto, 10},
             {QStringLiteral("CHR_CONTA"), QStringLiteral("Conta"), T::tcTexto, 15},
             {QStringLiteral("CHR_NUMCHEQUE"), QString::fromUtf8("Número"), T::tcTexto, 15},
             {QStringLiteral("CHR_DTVENCIMENTO"), QStringLiteral("Vencimento"), T::tcData},
             {QStringLiteral("CHR_VALOR"), QStringLiteral("Valor"), T::tcValor},
             {QStringLiteral("CHR_OBSERVACAO"), QString::fromUtf8("Observação"), T::tcTexto, 200}},
            QStringLiteral("Incluir"), tbsCheque);
        v->addWidget(edlCheques);
        auto* b = new QHBoxLayout;
        btRemoverCheque = botao(tbsCheque, QStringLiteral("Remover"), "btRemoverCheque");
        b->addStretch(1);
        b->addWidget(btRemoverCheque);
        v->addLayout(b);
        connect(btRemoverCheque, &QPushButton::clicked, this,
                [this] { RemoverLinhaClick(D::dnCheques); });
    }
    pgPrincipal->addTab(tbsCheque, QStringLiteral("Cheque"));

    // "&Transportadora"
    tbsTransportadora = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsTransportadora);
        QGroupBox* g = nullptr;
        rgFrete = Opcoes(tbsTransportadora, g, QStringLiteral(" Frete por conta "),
                         {{QStringLiteral("Sem frete"), QStringLiteral("S")},
                          {QStringLiteral("Emitente"), QStringLiteral("1")},
                          {QString::fromUtf8("Destinatário"), QStringLiteral("2")},
                          {QStringLiteral("Terceiros"), QStringLiteral("T")}},
                         "rgFrete");
        connect(rgFrete, &QButtonGroup::idClicked, this, [this] {
            if (!FCarregando)
                DefinirCabecalho(QStringLiteral("NFS_TPFRETE"), CodigoOpcao(rgFrete));
        });
        v->addWidget(g);
        auto* gl = new QGridLayout;
        SeletorTransportadora = new registrations::TfraSeletorTransportadora(tbsTransportadora);
        SeletorTransportadora->setObjectName(QStringLiteral("SeletorTransportadora"));
        gl->addWidget(new QLabel(QStringLiteral("Transportadora"), tbsTransportadora), 0, 0);
        gl->addWidget(SeletorTransportadora, 1, 0, 1, 3);
        const struct {
            const char* Coluna;
            const char* Titulo;
        } volumes[] = {{"NFS_VOLQUANTIDADE", "Quantidade"}, {"NFS_VOLESPECIE", "Espécie"},
                       {"NFS_VOLMARCA", "Marca"},           {"NFS_VOLNUMERO", "Numeração"},
                       {"NFS_VOLPESOBRUTO", "Peso bruto"},  {"NFS_VOLPESOLIQUIDO", "Peso líquido"}};
        int n = 0;
        for (const auto& c : volumes) {
            auto* ed = new QLineEdit(tbsTransportadora);
            ed->setObjectName(QStringLiteral("ed") + QString::fromLatin1(c.Coluna));
            CampoTexto(ed, QString::fromLatin1(c.Coluna), true);
            gl->addWidget(new QLabel(QString::fromUtf8(c.Titulo), tbsTransportadora),
                          2 + (n / 3) * 2, n % 3);
            gl->addWidget(ed, 3 + (n / 3) * 2, n % 3);
            ++n;
        }
        v->addLayout(gl);
        v->addStretch(1);
    }
    pgPrincipal->addTab(tbsTransportadora, QStringLiteral("&Transportadora"));

    // "Decl. Importação"
    tbsImportacao = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsImportacao);
        auto* gl = new QGridLayout;
        const struct {
            const char* Coluna;
            const char* Titulo;
            bool Data;
        } di[] = {{"NFS_DI_NUMERO", "Número *", false},
                  {"NFS_DI_DT_REGISTRO", "Data do registro *", true},
                  {"NFS_DI_CODIGO_EXPORTADOR", "Código do exportador *", false},
                  {"NFS_DI_DESEMBARACO_UF", "UF do desembaraço *", false},
                  {"NFS_DI_DESEMBARACO_DATA", "Data do desembaraço *", true},
                  {"NFS_DI_DESEMBARACO_LOCAL", "Local do desembaraço *", false}};
        int n = 0;
        for (const auto& c : di) {
            auto* ed = new QLineEdit(tbsImportacao);
            ed->setObjectName(QStringLiteral("ed") + QString::fromLatin1(c.Coluna));
            if (c.Data)
                CampoData(ed, QString::fromLatin1(c.Coluna));
            else
                CampoTexto(ed, QString::fromLatin1(c.Coluna), true);
            gl->addWidget(new QLabel(QString::fromUtf8(c.Titulo), tbsImportacao), (n / 3) * 2,
                          n % 3);
            gl->addWidget(ed, (n / 3) * 2 + 1, n % 3);
            ++n;
        }
        v->addLayout(gl);
        grdAdicoes =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnAdicoesDI), tbsImportacao, "grdAdicoes",
                  {{QStringLiteral("NUMERO_ADICAO"), QString::fromUtf8("Adição"), 70},
                   {QStringLiteral("SEQUENCIAL"), QStringLiteral("Sequencial"), 80},
                   {QStringLiteral("CODIGO_FABRICANTE"), QStringLiteral("Fabricante"), 140},
                   {QStringLiteral("VL_DESCONTO"), QStringLiteral("Desconto"), 90},
                   {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), 100},
                   {QStringLiteral("NUMERO_ITEM_PEDIDO"), QStringLiteral("Item"), 60}});
        v->addWidget(grdAdicoes, 1);
        edlAdicoes = EditorLinha(
            D::dnAdicoesDI, grdAdicoes,
            {{QStringLiteral("NUMERO_ADICAO"), QString::fromUtf8("Adição"), T::tcInteiro, 3},
             {QStringLiteral("SEQUENCIAL"), QStringLiteral("Sequencial"), T::tcInteiro, 3},
             {QStringLiteral("CODIGO_FABRICANTE"), QStringLiteral("Fabricante"), T::tcListaTexto,
              60, CarregarListaSeletorNFSaida(TListaNFSaida::lnFabricantesDI, FDefinicao)},
             {QStringLiteral("VL_DESCONTO"), QStringLiteral("Desconto"), T::tcValor},
             {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), T::tcTexto, 15},
             {QStringLiteral("NUMERO_ITEM_PEDIDO"), QStringLiteral("Item"), T::tcInteiro, 6}},
            QStringLiteral("Incluir"), tbsImportacao);
        v->addWidget(edlAdicoes);
        auto* b = new QHBoxLayout;
        btRemoverAdicao =
            botao(tbsImportacao, QString::fromUtf8("Remover Adição"), "btRemoverAdicao");
        b->addStretch(1);
        b->addWidget(btRemoverAdicao);
        v->addLayout(b);
        connect(btRemoverAdicao, &QPushButton::clicked, this, [this] { RemoverAdicaoClick(); });
    }
    pgPrincipal->addTab(tbsImportacao, QString::fromUtf8("Decl. Importação"));

    // "Exportação"
    tbsExportacao = new QWidget(pgPrincipal);
    {
        auto* gl = new QGridLayout(tbsExportacao);
        auto* uf = new QLineEdit(tbsExportacao);
        uf->setObjectName(QStringLiteral("edNFS_EXPORTA_UF_EMBARQUE"));
        uf->setMaxLength(2);
        CampoTexto(uf, QStringLiteral("NFS_EXPORTA_UF_EMBARQUE"), true);
        auto* local = new QLineEdit(tbsExportacao);
        local->setObjectName(QStringLiteral("edNFS_EXPORTA_LOCAL_EMBARQUE"));
        local->setMaxLength(60);
        CampoTexto(local, QStringLiteral("NFS_EXPORTA_LOCAL_EMBARQUE"), true);
        gl->addWidget(new QLabel(QStringLiteral("UF de embarque"), tbsExportacao), 0, 0);
        gl->addWidget(uf, 1, 0);
        gl->addWidget(
            new QLabel(QStringLiteral("Local de embarque ou de transposição de fronteira"),
                       tbsExportacao),
            0, 1);
        gl->addWidget(local, 1, 1);
        gl->setRowStretch(2, 1);
    }
    pgPrincipal->addTab(tbsExportacao, QString::fromUtf8("Exportação"));

    // "&Inf. complementares"
    tbsInfComplementares = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsInfComplementares);
        cbMensagem = new QComboBox(tbsInfComplementares);
        cbMensagem->setObjectName(QStringLiteral("cbMensagem"));
        connect(cbMensagem, &QComboBox::activated, this, [this] {
            if (FCarregando || cbMensagem->currentText().isEmpty())
                return;
            DefinirCabecalho(QStringLiteral("NFS_COMPLEMENTO"),
                             cbMensagem->currentText().left(5000));
            edComplemento->setPlainText(TextoCabecalho(QStringLiteral("NFS_COMPLEMENTO")));
        });
        v->addWidget(new QLabel(QStringLiteral("Mensagem fiscal"), tbsInfComplementares));
        v->addWidget(cbMensagem);
        const auto memo = [this, v](QPlainTextEdit*& ed, const char* nome, const QString& titulo,
                                    const QString& coluna, int limite) {
            ed = new QPlainTextEdit(tbsInfComplementares);
            ed->setObjectName(QString::fromLatin1(nome));
            QPlainTextEdit* e = ed;
            FCampos.append(
                {ed, coluna, [this, e, coluna] { e->setPlainText(TextoCabecalho(coluna)); }});
            connect(ed, &QPlainTextEdit::textChanged, this, [this, e, coluna, limite] {
                if (FCarregando)
                    return;
                const QString t = e->toPlainText().left(limite);
                if (t != TextoCabecalho(coluna))
                    DefinirCabecalho(coluna, t);
            });
            v->addWidget(new QLabel(titulo, tbsInfComplementares));
            v->addWidget(ed, 1);
        };
        memo(edComplemento, "edComplemento", QString::fromUtf8("Informações complementares"),
             QStringLiteral("NFS_COMPLEMENTO"), 5000);
        memo(edObservacao, "edObservacao",
             QString::fromUtf8("Motivo da devolução / informações ao Fisco"),
             QStringLiteral("NFS_OBSERVACAO"), 1500);
        v->addWidget(new QLabel(QStringLiteral("CPF ou CNPJ Autorizados"), tbsInfComplementares));
        grdAutorizados = grade(r.ObterDetalhe(TDetalheNFSaida::dnDocumentosAutorizados),
                               tbsInfComplementares, "grdAutorizados",
                               {{QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF/CNPJ"), 160}});
        v->addWidget(grdAutorizados);
        edlAutorizados = EditorLinha(
            D::dnDocumentosAutorizados, grdAutorizados,
            {{QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF ou CNPJ"), T::tcTexto, 18}},
            QStringLiteral("Incluir pessoa autorizada"), tbsInfComplementares);
        auto* b = new QHBoxLayout;
        btRemoverAutorizado =
            botao(tbsInfComplementares, QStringLiteral("Remover"), "btRemoverAutorizado");
        b->addWidget(edlAutorizados, 1);
        b->addWidget(btRemoverAutorizado);
        v->addLayout(b);
        connect(btRemoverAutorizado, &QPushButton::clicked, this,
                [this] { RemoverLinhaClick(D::dnDocumentosAutorizados); });
    }
    pgPrincipal->addTab(tbsInfComplementares, QStringLiteral("&Inf. complementares"));

    // "Pagamento"
    tbsPagamento = new QWidget(pgPrincipal);
    {
        auto* v = new QVBoxLayout(tbsPagamento);
        auto* g = new QGridLayout;
        cbFormaPagamento = new QComboBox(tbsPagamento);
        cbFormaPagamento->setObjectName(QStringLiteral("cbFormaPagamento"));
        edValorPagamento = new QLineEdit(tbsPagamento);
        edValorPagamento->setObjectName(QStringLiteral("edValorPagamento"));
        edValorPagamento->setAlignment(Qt::AlignRight);
        lbTotalNotaPagamento = new QLabel(tbsPagamento);
        lbTotalNotaPagamento->setObjectName(QStringLiteral("lbTotalNotaPagamento"));
        lbDiferenca = new QLabel(tbsPagamento);
        lbDiferenca->setObjectName(QStringLiteral("lbDiferenca"));
        g->addWidget(new QLabel(QStringLiteral("Forma de pagamento"), tbsPagamento), 0, 0);
        g->addWidget(cbFormaPagamento, 1, 0);
        g->addWidget(new QLabel(QStringLiteral("Valor"), tbsPagamento), 0, 1);
        g->addWidget(edValorPagamento, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Total da nota"), tbsPagamento), 0, 2);
        g->addWidget(lbTotalNotaPagamento, 1, 2);
        g->addWidget(new QLabel(QString::fromUtf8("Diferença"), tbsPagamento), 0, 3);
        g->addWidget(lbDiferenca, 1, 3);
        btAdicionarPagamento =
            botao(tbsPagamento, QStringLiteral("Adicionar"), "btAdicionarPagamento");
        btRemoverPagamento = botao(tbsPagamento, QStringLiteral("Remover"), "btRemoverPagamento");
        g->addWidget(btAdicionarPagamento, 1, 4);
        g->addWidget(btRemoverPagamento, 1, 5);
        v->addLayout(g);
        grdPagamentos =
            grade(r.ObterDetalhe(TDetalheNFSaida::dnPagamentos), tbsPagamento, "grdPagamentos",
                  {{QStringLiteral("ID_FORMA_PAGAMENTO"), QStringLiteral("Forma"), 120},
                   {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, TResumoColuna::rcSoma}});
        v->addWidget(grdPagamentos, 1);
        connect(btAdicionarPagamento, &QPushButton::clicked, this,
                [this] { AdicionarPagamentoClick(); });
        connect(btRemoverPagamento, &QPushButton::clicked, this,
                [this] { RemoverPagamentoClick(); });
    }
    pgPrincipal->addTab(tbsPagamento, QStringLiteral("Pagamento"));
    connect(pgPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (!FCarregando && pgPrincipal->widget(i) == tbsImportacao)
            if (auto* ed = tbsImportacao->findChild<QLineEdit*>(QStringLiteral("edNFS_DI_NUMERO")))
                ed->setFocus();
    });
}

void TfrmNFSaidaCadastro::CarregarListas() {
    using L = TListaNFSaida;
    const auto ler = [this](L l) { return CarregarListaSeletorNFSaida(l, FDefinicao); };
    const auto ufs = ler(L::lnUFs);
    Preencher(cbEntregaUF, ufs);
    Preencher(cbRetiradaUF, ufs);
    Preencher(cbVendedor, ler(L::lnVendedores));
    // The carriers are the tab's own catalogue, reloaded when the registry's list moved.
    {
        platform::db::Connection conexao(FDefinicao);
        registrations::CarregarListaTransportadoras(conexao, FTransportadoras);
    }
    SeletorTransportadora->ConfigurarCatalogo(
        &FEdicao->Rascunho().FCabecalho, QStringLiteral("NFS_IDTRANSPORTADORA"), &FTransportadoras,
        [this](QObject*) {
            platform::db::Connection conexao(FDefinicao);
            registrations::CarregarListaTransportadoras(conexao, FTransportadoras);
        },
        [this](QObject*) {
            MemoryTable& c = FEdicao->Rascunho().FCabecalho;
            if (!FCarregando && !c.IsEmpty() && c.State() == MemoryTable::RowState::Browse)
                c.Edit();
        });
    Preencher(cbFormaPagamento, ler(L::lnFinalizadoras), false);
    FParcelamentos = ler(L::lnParcelamentos);
    Preencher(cbParcelamento, FParcelamentos);
    Preencher(cbCartaoBandeira, ler(L::lnCartoes));
    Preencher(cbMensagem, ler(L::lnMensagens));
    SeletorCliente->Configurar(
        &FEdicao->Rascunho().FCabecalho, QStringLiteral("NFS_IDCLIENTE"),
        [](MemoryTable& d) { CarregarListaClientes(d, false); },
        [this](QObject*) {
            if (FCarregando)
                return;
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
            if (!FEdicao->CadNovo())
                pgPrincipal->setCurrentWidget(tbsProdutos);
        });
}

void TfrmNFSaidaCadastro::CarregarNaturezas() {
    const int serie = TextoCabecalho(QStringLiteral("NFS_SERIE")).toInt();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    if (serie == FSerieNaturezas && tipo == FTipoNaturezas)
        return;
    const QString atual = cbNatureza->currentText();
    const QStringList naturezas = CarregarNaturezasOperacao(serie, tipo, FDefinicao);
    const QSignalBlocker b(cbNatureza);
    cbNatureza->clear();
    cbNatureza->addItems(naturezas);
    cbNatureza->setEditText(atual.isEmpty() ? TextoCabecalho(QStringLiteral("NFS_NATUREZAOPERACAO"))
                                            : atual);
    FSerieNaturezas = serie;
    FTipoNaturezas = tipo;
}

void TfrmNFSaidaCadastro::CarregarCFOPs() {
    FCFOPs = CarregarCFOPsOperacao(
        TextoCabecalho(QStringLiteral("NFS_TIPO")),
        OperacaoDestinoNFSaida(FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_DESTINO"))),
        FDefinicao);
    if (auto* item = qobject_cast<TfrmNFSaidaItemCadastro*>(FEditorDetalhe))
        item->DefinirCFOPs(FCFOPs);
}

void TfrmNFSaidaCadastro::CarregarCidades(const QString& Prefixo, QComboBox* Cidade) {
    const QString uf = TextoCabecalho(Prefixo + QStringLiteral("UF"));
    const QString atual = TextoCabecalho(Prefixo + QStringLiteral("CIDADE"));
    const QSignalBlocker b(Cidade);
    Cidade->clear();
    if (!uf.isEmpty())
        for (const TOpcaoNFSaida& o : CarregarCidadesUF(uf, FDefinicao))
            Cidade->addItem(o.Texto, o.Codigo);
    Cidade->setEditText(atual);
}

void TfrmNFSaidaCadastro::LocalUFAlterada(const QString& Prefixo) {
    if (FCarregando || !FMostrou)
        return;
    const bool entrega = Prefixo == QLatin1String("ENTREGA_");
    const QString uf = TextoCabecalho(Prefixo + QStringLiteral("UF")).toUpper();
    QString& lembrada = entrega ? FUFEntrega : FUFRetirada;
    if (uf.compare(lembrada, Qt::CaseInsensitive) == 0)
        return;
    lembrada = uf;
    DefinirCabecalho(Prefixo + QStringLiteral("CIDADE"), QVariant());
    CarregarCidades(Prefixo, entrega ? cbEntregaCidade : cbRetiradaCidade);
    ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
}

void TfrmNFSaidaCadastro::ExibirCabecalho() {
    const bool carregando = FCarregando;
    FCarregando = true;
    for (const TCampoCabecalho& c : FCampos)
        c.Exibir();
    MarcarOpcao(rgTipo, TextoCabecalho(QStringLiteral("NFS_TIPO")));
    MarcarOpcao(rgFinalidade, TextoCabecalho(QStringLiteral("NFS_FINALIDADE")));
    MarcarOpcao(rgTipoEmissao, TextoCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO")));
    MarcarOpcao(rgFrete, TextoCabecalho(QStringLiteral("NFS_TPFRETE")));
    const QSignalBlocker b1(chkAPrazo), b2(chkInserirCaixa), b3(chkConsumidorFinal);
    chkAPrazo->setChecked(TextoCabecalho(QStringLiteral("NFS_APRAZO")) == QLatin1String("S"));
    chkInserirCaixa->setChecked(TextoCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO")) ==
                                QLatin1String("S"));
    chkConsumidorFinal->setChecked(TextoCabecalho(QStringLiteral("NFS_CONSUMIDORFINAL")) ==
                                   QLatin1String("1"));
    SeletorCliente->AtualizarExibicao();
    SeletorTransportadora->AtualizarExibicao();
    FCarregando = carregando;
}

void TfrmNFSaidaCadastro::ExibirTotais() {
    const MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    for (const TCampoCabecalho& f : FCampos)
        if (f.Editor->parent() == grpImposto && f.Editor != edIRRF)
            f.Exibir();
    const Currency total = ComoDinheiro(c.Value(QStringLiteral("NFS_VLRNOTAFISCAL")));
    const TPagamentoParcelado p = FEdicao->PagamentoParcelado();
    lbTotalNotaCobranca->setText(Formatar(total));
    lbTotalDuplicatas->setText(Formatar(p.Crediario));
    const Currency pagos = FEdicao->SomaPagamentos();
    lbTotalNotaPagamento->setText(Formatar(total));
    lbDiferenca->setText(Formatar(total - pagos));
}

void TfrmNFSaidaCadastro::ExibirGrades() {
    for (platform::ui::TGradeDados* g :
         {grdItens, grdCupons, grdReferenciadas, grdManuais, grdDuplicatas, grdCartao, grdCheques,
          grdAdicoes, grdAutorizados, grdPagamentos})
        g->Recarregar();
    const MemoryTable& itens = FEdicao->Rascunho().FItens;
    lbContadorItens->setText(itens.IsEmpty() ? QStringLiteral("Nenhum item digitado")
                                             : QStringLiteral("%1 de %2 item(s)")
                                                   .arg(qMax(itens.RecNo(), 0) + 1)
                                                   .arg(itens.RecordCount()));
    ExibirTotais();
}

void TfrmNFSaidaCadastro::AplicarRegras() {
    TCabecalhoTelaNFSaida h;
    h.Novo = FEdicao->CadNovo();
    h.Situacao = TextoCabecalho(QStringLiteral("NFS_SITUACAO"));
    h.Tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    h.Finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    h.TipoEmissao = TextoCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO"));
    h.APrazo = TextoCabecalho(QStringLiteral("NFS_APRAZO"));
    h.GeraFinanceiro = TextoCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"));
    h.UFCliente = FUFCliente;
    h.Itens = FEdicao->Rascunho().FItens.RecordCount();
    const TEstadoTelaNFSaida e = EstadoTelaNFSaida(h);

    edNumero->setReadOnly(true);
    edSerie->setReadOnly(!e.SerieEditavel);
    for (QWidget* w : std::initializer_list<QWidget*>{
             grpTipoEmissao, grpNota, grpImposto, cbMensagem, edComplemento,
             rgFrete->buttons().value(0) ? rgFrete->buttons().value(0)->parentWidget() : nullptr,
             SeletorTransportadora, cbParcelamento, grdDuplicatas, tbsPagamento})
        if (w)
            w->setEnabled(e.Editavel);
    for (QAbstractButton* b : rgTipo->buttons())
        b->setEnabled(e.Editavel);
    for (QAbstractButton* b : rgFinalidade->buttons())
        b->setEnabled(e.Editavel);
    for (auto* ed : tbsTransportadora->findChildren<QLineEdit*>())
        ed->setEnabled(e.Editavel);
    chkAPrazo->setEnabled(e.APrazoHabilitado);
    chkInserirCaixa->setEnabled(e.InserirCaixaHabilitado);
    edContingenciaDataHora->setEnabled(e.ContingenciaHabilitada);
    edContingenciaJustificativa->setEnabled(e.ContingenciaHabilitada);
    const TRotulosContingencia rotulos = RotulosContingencia(h.TipoEmissao);
    lbContingenciaDataHora->setText(rotulos.DataHora);
    lbContingenciaJustificativa->setText(rotulos.Justificativa);
    const auto visivel = [this](QWidget* aba, bool v) {
        pgPrincipal->setTabVisible(pgPrincipal->indexOf(aba), v);
    };
    visivel(tbsPagamento, e.PagamentoVisivel);
    visivel(tbsCobranca, e.ParcelasVisiveis);
    visivel(tbsCartao, e.ParcelasVisiveis);
    visivel(tbsCheque, e.ParcelasVisiveis);
    if (!FEdicao->CadNovo() || e.ExteriorVisivel)
        visivel(tbsImportacao, e.ExteriorVisivel);
    visivel(tbsExportacao, e.ExteriorVisivel);
    btNovoItem->setEnabled(e.NovoItemHabilitado);
    {
        TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
        for (TEditorLinhaNFSaida* l : {edlDuplicatas, edlCartao, edlCheques, edlReferenciadas,
                                       edlManuais, edlAdicoes, edlAutorizados})
            l->DefinirHabilitado(e.Editavel);
        btRemoverCheque->setEnabled(e.Editavel &&
                                    !r.ObterDetalhe(TDetalheNFSaida::dnCheques).IsEmpty());
        btRemoverAdicao->setEnabled(e.Editavel &&
                                    !r.ObterDetalhe(TDetalheNFSaida::dnAdicoesDI).IsEmpty());
        btRemoverAutorizado->setEnabled(
            e.Editavel && !r.ObterDetalhe(TDetalheNFSaida::dnDocumentosAutorizados).IsEmpty());
    }
    btRemoverItem->setEnabled(e.RemoverItemHabilitado);
    btEditarItem->setEnabled(e.EditarItemHabilitado);
    AtualizarRestricoesReferencia();
    btConfirma->setEnabled(FEdicao->SalvarHabilitado());
}

void TfrmNFSaidaCadastro::AtualizarRestricoesReferencia() {
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    const int nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount();
    const int cupons = r.ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount();
    const int manuais = r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).RecordCount();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    const QString finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    const QString m55 = FEdicao->ValidarTipoReferencia(55, nfe + cupons + manuais);
    btAdicionarReferencia->setEnabled(m55.isEmpty());
    btAdicionarReferencia->setToolTip(QStringLiteral("Adicionar referência"));
    btAdicionarReferencia->setStatusTip(
        m55.isEmpty() ? QString::fromUtf8("Seleciona um documento permitido para esta operação.")
                      : m55);
    if (!m55.isEmpty())
        lbRestricaoReferencia->setText(m55);
    else if (tipo == QLatin1String("S") && finalidade != QLatin1String("C") &&
             finalidade != QLatin1String("D"))
        lbRestricaoReferencia->setText(
            QString::fromUtf8("Saída Normal ou Ajuste: NFC-e, CF-e e NF-e com DANFE Simplificado "
                              "Tipo 2 não são permitidas como referência."));
    else
        lbRestricaoReferencia->clear();
    const QString m65 = FEdicao->ValidarTipoReferencia(65, 0);
    const bool cuponsPermitidos = finalidade != QLatin1String("D") && m65.isEmpty();
    btAdicionarCupom->setEnabled(cuponsPermitidos && btNovoItem->isEnabled());
    btAdicionarCupom->setToolTip(QStringLiteral("Adicionar cupom"));
    btAdicionarCupom->setStatusTip(
        m65.isEmpty() ? QString::fromUtf8("Seleciona cupons compatíveis com a operação.") : m65);
    btRemoverCupom->setEnabled(cupons > 0 && btNovoItem->isEnabled());
    lbOrientacaoCupom->setText(
        m65.isEmpty() ? QString::fromUtf8("Confira os documentos antes de adicionar os cupons.")
                      : m65);
    pgPrincipal->setTabVisible(
        pgPrincipal->indexOf(tbsCupons),
        finalidade == QLatin1String("N") || (finalidade == QLatin1String("D") && cupons > 0));
    pgReferencias->setTabVisible(
        pgReferencias->indexOf(tbsManual),
        !(TextoCabecalho(QStringLiteral("NFS_IDTIPODOCUMENTO")) == QLatin1String("55") &&
          manuais == 0));
}

void TfrmNFSaidaCadastro::TipoAlterado() {
    if (FCarregando)
        return;
    DefinirCabecalho(QStringLiteral("NFS_TIPO"), CodigoOpcao(rgTipo));
    CarregarNaturezas();
    CarregarCFOPs();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::FinalidadeAlterada() {
    if (FCarregando)
        return;
    const QString f = CodigoOpcao(rgFinalidade);
    DefinirCabecalho(QStringLiteral("NFS_FINALIDADE"), f);
    if (f != QLatin1String("N")) {
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    } else {
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("S"));
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
    }
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::APrazoAlterado() {
    if (FCarregando)
        return;
    const bool marcado = chkAPrazo->isChecked();
    DefinirCabecalho(QStringLiteral("NFS_APRAZO"),
                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    if (marcado)
        DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"), QStringLiteral("N"));
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::InserirCaixaAlterado() {
    if (FCarregando)
        return;
    const bool marcado = chkInserirCaixa->isChecked();
    DefinirCabecalho(QStringLiteral("NFS_GERA_FINANCEIRO"),
                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    if (marcado)
        DefinirCabecalho(QStringLiteral("NFS_APRAZO"), QStringLiteral("N"));
    ExibirCabecalho();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::TipoEmissaoAlterado() {
    if (FCarregando)
        return;
    const QString t = CodigoOpcao(rgTipoEmissao);
    DefinirCabecalho(QStringLiteral("NFS_NFE_TIPOEMISSAO"), t);
    if (t == QLatin1String("N")) {
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_DTHR"), QVariant());
        DefinirCabecalho(QStringLiteral("NFS_NFE_SCAN_JUSTIF"), QVariant());
        ExibirCabecalho();
    }
    AplicarRegras();
}

void TfrmNFSaidaCadastro::ValidarCliente(const QString& Codigo) {
    bool ok = false;
    const int cliente = Codigo.trimmed().toInt(&ok);
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (!ok || cliente <= 0 || c.IsEmpty())
        return;
    const TUFsClienteEmpresa u = LerUFsClienteEmpresa(cliente, FDefinicao);
    if (!u.Encontrado)
        return;
    const int destino = DestinoOperacaoNFSaida(u.UFEmpresa, u.UFCliente,
                                               TextoCabecalho(QStringLiteral("ENTREGA_UF")),
                                               TextoCabecalho(QStringLiteral("RETIRADA_UF")));
    const bool mudouDestino =
        FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_DESTINO")).toString() !=
        QString::number(destino);
    DefinirCabecalho(QStringLiteral("NFS_DESTINO"), destino);
    if (mudouDestino)
        CarregarCFOPs();
    const bool carregando = FCarregando;
    FCarregando = true;
    Selecionar(cbDestino, destino);
    FCarregando = carregando;
    FUFCliente = u.UFCliente;
    const bool exterior = u.UFCliente == QLatin1String("EX");
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsImportacao), exterior);
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tbsExportacao), exterior);
    AplicarRegras();
}

void TfrmNFSaidaCadastro::CalcularNotaFiscal() {
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (!c.IsEmpty() && c.State() == MemoryTable::RowState::Browse &&
        TextoCabecalho(QStringLiteral("NFS_SITUACAO")) == QLatin1String("A"))
        c.Edit();
    FEdicao->CalcularNotaFiscal();
    ExibirTotais();
}

void TfrmNFSaidaCadastro::MostrarAba(TAbaNFSaida Aba, const QString& Campo) {
    switch (Aba) {
        case TAbaNFSaida::anNotasReferenciadas:
            pgPrincipal->setCurrentWidget(tbsReferenciadas);
            break;
        case TAbaNFSaida::anInfComplementares:
            pgPrincipal->setCurrentWidget(tbsInfComplementares);
            if (Campo == QLatin1String("NFS_OBSERVACAO"))
                edObservacao->setFocus();
            break;
        case TAbaNFSaida::anDadosNota:
            pgPrincipal->setCurrentWidget(tbsDadosNota);
            break;
        case TAbaNFSaida::anNenhuma:
            break;
    }
}

std::optional<int> TfrmNFSaidaCadastro::Gravar() {
    if (FEditorDetalhe)
        return std::nullopt;
    try {
        // Rows typed under the grids and not written yet are written first.
        if (FEdicao->SalvarHabilitado())
            for (TEditorLinhaNFSaida* l : {edlDuplicatas, edlCartao, edlCheques, edlReferenciadas,
                                           edlManuais, edlAdicoes, edlAutorizados})
                l->PostarPendente();
        const std::optional<int> numero = FEdicao->Gravar();
        if (numero) {
            lbCodigo->setText(QString::number(*numero));
            btConfirma->setEnabled(false);
        } else {
            ExibirCabecalho();
            ExibirGrades();
        }
        return numero;
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        MarcarIndeterminado(e.Mensagem());
        throw;
    } catch (const EValidacaoNFSaida& e) {
        ExibirGrades();
        MostrarAba(e.Aba(), e.Campo());
        throw;
    }
}

void TfrmNFSaidaCadastro::Salvar() {
    std::optional<int> numero;
    try {
        numero = Gravar();
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        framework::TMensagemControl::ShowAviso(QString::fromUtf8("Gravação da nota"), e.Mensagem());
        return;
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
        return;
    }
    if (!numero)
        return;
    if (FAoGravar)
        FAoGravar(*numero);
    else
        close();
}

void TfrmNFSaidaCadastro::NovoItemClick() {
    const QString recusa = FEdicao->RecusaNovoItem();
    if (!recusa.isEmpty()) {
        framework::TMensagemControl::ShowAviso(QString::fromUtf8("Itens da devolução"), recusa);
        return;
    }
    if (!btNovoItem->isEnabled())
        return;
    if (SeletorCliente->CodigoAtual() <= 0) {
        framework::TMensagemControl::ShowInformacao(QStringLiteral("Emissão de Nota Fiscal."),
                                                    QStringLiteral("Informe primeiro o Cliente."));
        pgPrincipal->setCurrentWidget(tbsDadosNota);
        pgNota->setCurrentIndex(0);
        SeletorCliente->Combo->setFocus();
        return;
    }
    try {
        AbrirEditorItem(true);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmNFSaidaCadastro::EditarItemClick() {
    if (btEditarItem->isEnabled() && !FEdicao->Rascunho().FItens.IsEmpty())
        try {
            AbrirEditorItem(false);
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
}

void TfrmNFSaidaCadastro::RemoverItemClick() {
    MemoryTable& itens = FEdicao->Rascunho().FItens;
    if (!btRemoverItem->isEnabled() || itens.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja realmente excluir o registro selecionado?")
                 .arg(NomeUsuario()),
             1))
        return;
    itens.Delete();
    CalcularNotaFiscal();
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::AbrirEditorItem(bool Novo) {
    if (FEditorDetalhe)
        return;
    FFocoAntesDoEditor = focusWidget();
    if (CriacaoEditorItem()) {
        FEditorDetalhe = CriacaoEditorItem()(*this, Novo);
    } else {
        const int cliente = TextoCabecalho(QStringLiteral("NFS_IDCLIENTE")).toInt();
        const TUFsClienteEmpresa u = LerUFsClienteEmpresa(cliente, FDefinicao);
        if (!u.Encontrado)
            throw platform::db::DbError(
                QStringLiteral("GetUfCliente: Cliente não cadastrado \"%1\".").arg(cliente));
        TDestinatarioItemNFSaida d;
        d.TipoNota = TextoCabecalho(QStringLiteral("NFS_TIPO"));
        d.UF = u.UFCliente;
        d.ConsumidorFinal = chkConsumidorFinal->isChecked();
        d.ContribuinteICMS = u.ContribuinteICMS;
        auto* editor = new TfrmNFSaidaItemCadastro(
            FPainelEditor, [this] { CalcularNotaFiscal(); }, FUltimoCFOP, Novo, FEdicao->Rascunho(),
            d, FDefinicao);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->DefinirCFOPs(FCFOPs);
        editor->DefinirAoFechar([this, editor](bool alterou) {
            FUltimoCFOP = editor->Edicao().UltimoCFOP();
            FecharEditorItem(alterou);
        });
        FEditorDetalhe = editor;
    }
    if (!FEditorDetalhe)
        return;
    FEdicao->DefinirEditorItemAberto(true);
    FEditorDetalhe->setWindowFlags(Qt::Widget);
    pgPrincipal->hide();
    pnBotton->hide();
    pnTop->hide();
    FPainelEditor->layout()->addWidget(FEditorDetalhe);
    FPainelEditor->show();
    FEditorDetalhe->show();
    FEditorDetalhe->FocarCampos();
}

void TfrmNFSaidaCadastro::FecharEditorItem(bool AlterouItemExistente) {
    if (!FEditorDetalhe)
        return;
    FEditorDetalhe->hide();
    FEditorDetalhe->deleteLater();
    FEditorDetalhe = nullptr;
    FEdicao->DefinirEditorItemAberto(false);
    FPainelEditor->hide();
    pnTop->show();
    pgPrincipal->show();
    pnBotton->show();
    if (AlterouItemExistente)
        CalcularNotaFiscal();
    ExibirGrades();
    AplicarRegras();
    if (FFocoAntesDoEditor)
        FFocoAntesDoEditor->setFocus();
}

framework::TfrmBasicaCadastroAba* TfrmNFSaidaCadastro::EditorAtivo() {
    return FEditorDetalhe ? FEditorDetalhe : this;
}

void TfrmNFSaidaCadastro::AtualizarSeletorCliente() {
    try {
        if (!SeletorCliente->ListaDesatualizada())
            return;
        const QString antes = [this] {
            const int i = SeletorCliente->Lista.Find({QStringLiteral("CLI_IDCLIENTE")},
                                                     {SeletorCliente->CodigoAtual()});
            return i < 0 ? QString()
                         : SeletorCliente->Lista
                               .ValueAt(
                                   i, SeletorCliente->Lista.FieldIndex(QStringLiteral("CLI_ENDUF")))
                               .toString();
        }();
        SeletorCliente->AtualizarLista();
        const int i = SeletorCliente->Lista.Find({QStringLiteral("CLI_IDCLIENTE")},
                                                 {SeletorCliente->CodigoAtual()});
        const QString depois =
            i < 0 ? QString()
                  : SeletorCliente->Lista
                        .ValueAt(i, SeletorCliente->Lista.FieldIndex(QStringLiteral("CLI_ENDUF")))
                        .toString();
        if (antes != depois)
            ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de clientes. ") +
                       platform::db::ErrorText(e));
    }
}

void TfrmNFSaidaCadastro::AtualizarAoAtivarAba() {
    AtualizarSeletorCliente();
    try {
        if (SeletorTransportadora->ListaDesatualizada())
            SeletorTransportadora->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar a lista de transportadoras. ") +
            platform::db::ErrorText(e));
    }
    try {
        CarregarCFOPs();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de CFOPs. ") +
                       platform::db::ErrorText(e));
    }
    if (FEditorDetalhe)
        FEditorDetalhe->AtualizarAoAtivarAba();
}

void TfrmNFSaidaCadastro::AdicionarCupomClick() {
    if (TextoCabecalho(QStringLiteral("NFS_FINALIDADE")) == QLatin1String("D") ||
        !btNovoItem->isEnabled())
        return;
    try {
        if (SeletorCliente->CodigoAtual() <= 0)
            throw EValidacaoNFSaida(
                QString::fromUtf8("Informe o Destinatário da nota antes de continuar!"));
        ValidarCliente(QString::number(SeletorCliente->CodigoAtual()));
        const QString m = FEdicao->ValidarTipoReferencia(65, 0);
        if (!m.isEmpty())
            throw EValidacaoNFSaida(m);
        const std::vector<TCupomReferencia> cupons =
            ProcuraCupom() ? ProcuraCupom()() : TfrmNFSaidaProcurarCupom::ProcurarCupomFiscal();
        if (cupons.empty())
            return;
        const QString espera = QStringLiteral("Aguarde, adicionando cupom(s) selecionado(s)...");
        const int total = int(cupons.size());
        pbCupons->setMaximum(total);
        pbCupons->setValue(0);
        pbCupons->show();
        framework::TMensagemControl::ShowAguardar(espera, 0, total);
        int feitos = 0, ultimo = -1;
        FEdicao->ImportarCupons(cupons, [&](int coo, int item) {
            if (coo != ultimo) {
                ultimo = coo;
                pbCupons->setValue(++feitos);
                framework::TMensagemControl::ShowAguardar(espera, feitos, total);
            }
            lbOrientacaoCupom->setText(
                QStringLiteral("Processando cupom %1, item %2").arg(coo).arg(item));
        });
        framework::TMensagemControl::FecharAguardar();
        pbCupons->hide();
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::FecharAguardar();
        pbCupons->hide();
        ExibirGrades();
        AplicarRegras();
        framework::TMensagemControl::ShowErro(e.Mensagem());
        return;
    }
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::RemoverCupomClick() {
    MemoryTable& cupons = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCupons);
    if (cupons.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja remover o cupom selecionado?").arg(NomeUsuario())))
        return;
    if (cupons.RecNo() < 0)
        cupons.First();
    FEdicao->RemoverCupom(cupons.Value(QStringLiteral("ECF")).toInt(),
                          cupons.Value(QStringLiteral("COO")).toInt());
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::AdicionarReferenciaClick() {
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    const QString tipo = TextoCabecalho(QStringLiteral("NFS_TIPO"));
    const QString finalidade = TextoCabecalho(QStringLiteral("NFS_FINALIDADE"));
    const bool devolucao = NotaDevolucaoEntrada(tipo, finalidade);
    try {
        const QString recusa = FEdicao->RecusaAdicionarReferencia();
        if (!recusa.isEmpty())
            throw EValidacaoNFSaida(recusa);
        const auto procurar = [&](const QString& modelo) {
            if (ProcuraReferencia())
                return ProcuraReferencia()(
                    modelo, devolucao, finalidade == QLatin1String("C"),
                    finalidade == QLatin1String("D") && tipo == QLatin1String("S"));
            const auto res = TfrmNFSaidaProcuraNotaReferenciada::ProcurarNotaReferenciada(
                modelo, devolucao, finalidade == QLatin1String("C"),
                finalidade == QLatin1String("D") && tipo == QLatin1String("S"));
            return TReferenciaEscolhida{res.Chave, res.UF, res.Numero, res.Serie};
        };
        if (devolucao || pgReferencias->currentWidget() == tbsEletronica) {
            pgReferencias->setCurrentWidget(tbsEletronica);
            const TReferenciaEscolhida escolhida = procurar(QStringLiteral("55"));
            if (escolhida.Chave.isEmpty())
                return;
            if (devolucao) {
                const auto escolher =
                    EscolhaDevolucao()
                        ? EscolhaDevolucao()
                        : TEdicaoNFSaida::TEscolhaItensDevolucao(
                              [this](const QString& chave,
                                     const std::vector<TItemOrigemDevolucao>& itens,
                                     std::vector<TItemSelecionadoDevolucao>& escolhidos) {
                                  return TfrmNFSaidaSelecionarItensDevolucao::Selecionar(
                                      this, chave, itens, escolhidos);
                              });
                try {
                    if (FEdicao->AdicionarNotaOrigemDevolucao(escolhida.Chave, escolher))
                        pgPrincipal->setCurrentWidget(tbsProdutos);
                } catch (const EValidacaoNFSaida& e) {
                    framework::TMensagemControl::ShowAviso(QString::fromUtf8("Itens da devolução"),
                                                           e.Mensagem());
                }
            } else {
                FEdicao->GravarLinhaDetalhe(TDetalheNFSaida::dnNotasReferenciadas, -1,
                                            {{QStringLiteral("CHAVE"), escolhida.Chave}});
            }
        } else {
            MemoryTable& m = r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais);
            const QString m1 = FEdicao->ValidarTipoReferencia(1, m.RecordCount());
            if (!m1.isEmpty())
                throw EValidacaoNFSaida(m1);
            const TReferenciaEscolhida escolhida = procurar(QStringLiteral("01"));
            if (escolhida.Numero <= 0 || escolhida.UF.isEmpty())
                return;
            FEdicao->GravarLinhaDetalhe(TDetalheNFSaida::dnReferenciasManuais, -1,
                                        {{QStringLiteral("UF"), escolhida.UF},
                                         {QStringLiteral("NUMERO"), escolhida.Numero},
                                         {QStringLiteral("SERIE"), escolhida.Serie}});
        }
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowErro(e.Mensagem());
    }
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::RemoverReferenciaClick() {
    const QString recusa = FEdicao->RecusaRemoverReferencia();
    if (!recusa.isEmpty()) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Nota de origem"), recusa);
        return;
    }
    TRascunhoNFSaidaFireDAC& r = FEdicao->Rascunho();
    MemoryTable& t = r.ObterDetalhe(pgReferencias->currentWidget() == tbsManual
                                        ? TDetalheNFSaida::dnReferenciasManuais
                                        : TDetalheNFSaida::dnNotasReferenciadas);
    if (t.IsEmpty())
        return;
    if (!Sim(this, QStringLiteral("Excluir"),
             QStringLiteral("%1, deseja remover a nota fiscal selecionada?").arg(NomeUsuario())))
        return;
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
    AplicarRegras();
}

void TfrmNFSaidaCadastro::GerarDuplicatasClick() {
    try {
        const QVariant plano =
            FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_IDPARCELAMENTO"));
        const TOpcaoNFSaida* escolhido = nullptr;
        for (const TOpcaoNFSaida& o : FParcelamentos)
            if (!plano.isNull() && o.Codigo.toInt() == plano.toInt())
                escolhido = &o;
        if (!escolhido)
            throw platform::db::DbError(QStringLiteral("Informe o tipo de parcelamento."));
        FEdicao->GerarDuplicatas(escolhido->Parcelamento,
                                 framework::ConfigINI().EnvioNFe().CobrancaIgnorarDomingo());
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
    }
    ExibirGrades();
}

void TfrmNFSaidaCadastro::LimparDuplicatasClick() {
    if (!Sim(this, QStringLiteral("Limpar duplicatas"),
             QStringLiteral("Deseja realmente remover todas as duplicatas cadastradas?")))
        return;
    FEdicao->LimparDuplicatas();
    ExibirCabecalho();
    ExibirGrades();
}

void TfrmNFSaidaCadastro::ProcessarCartaoClick() {
    try {
        FEdicao->ProcessarCartao(edCartaoParcelas->text().toInt(),
                                 edCartaoIntervalo->text().toInt(), edCartaoNSU->text().trimmed(),
                                 edCartaoAutorizacao->text().trimmed(),
                                 cbCartaoBandeira->currentData().toInt());
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
    }
    ExibirGrades();
}

void TfrmNFSaidaCadastro::LimparCartaoClick() {
    if (!Sim(this, QStringLiteral("Limpar"),
             QString::fromUtf8("Deseja realmente remover todas as Parcelas de Cartão ?")))
        return;
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCartoes);
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    while (t.First())
        t.Delete();
    MemoryTable& c = FEdicao->Rascunho().FCabecalho;
    if (!c.IsEmpty() && c.State() == MemoryTable::RowState::Browse)
        c.Edit();
    ExibirGrades();
}

void TfrmNFSaidaCadastro::RemoverCartaoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnCartoes);
    if (t.IsEmpty())
        return;
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
}

void TfrmNFSaidaCadastro::AdicionarPagamentoClick() {
    try {
        FEdicao->AdicionarPagamento(cbFormaPagamento->currentData().toInt(),
                                    LerValor(edValorPagamento->text()));
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    }
    ExibirGrades();
    cbFormaPagamento->setFocus();
    const Currency total =
        ComoDinheiro(FEdicao->Rascunho().FCabecalho.Value(QStringLiteral("NFS_VLRNOTAFISCAL")));
    const Currency resto = total - FEdicao->SomaPagamentos();
    edValorPagamento->setText(Formatar(resto > Currency() ? resto : Currency()));
}

void TfrmNFSaidaCadastro::RemoverPagamentoClick() {
    MemoryTable& t = FEdicao->Rascunho().ObterDetalhe(TDetalheNFSaida::dnPagamentos);
    if (t.IsEmpty())
        return;
    if (!Sim(this, QString::fromUtf8("Confirmação"),
             QString::fromUtf8("Confirma exclusão da forma de pagamento selecionada ?")))
        return;
    if (t.RecNo() < 0)
        t.First();
    t.Delete();
    ExibirGrades();
}

}  // namespace invoicing
