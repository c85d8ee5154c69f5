/*
 * Builds the supplier edit form in code and connects it to the supplier session. The constructor
 * hands the shared address form its texts and column names, then creates four pages whose editors
 * are each bound to a FOR_ column by name. Phones are the exception: they go through a detail grid
 * whose rows are added through the session. CarregarCatalogos fills the lookup tables,
 * PreencherListas turns one of them into combo entries, so it depends on the first having run, and
 * GravarRegistro passes the session to the save routine and returns its outcome.
 */
#include "registrations/suppliers/ui/frm_fornecedor_cadastro.h"

#include "platform/db/cached_updates.h"
#include "platform/fxutil/texto.h"
#include "platform/ui/completar_sem_acentos.h"
#include "registrations/suppliers/store/sessao_fornecedor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registrations {

namespace {

// The order is that of the grid: each name lines up by position with the captions given to
// CriarGradeDetalhe, so FORF_RAMAL, the third, sits under "Ramal". Reordering one list without the
// other puts values under the wrong title.
const QStringList kColunasTelefone{QStringLiteral("FORF_FONE"), QStringLiteral("FORF_TIPO"),
                                   QStringLiteral("FORF_RAMAL"), QStringLiteral("FORF_CONTATO")};

// What the supplier's tab says differently.
TfrmCadastroEnderecoAba::TCampos CamposFornecedor() {
    // These are the supplier-specific values the shared form cannot know. The prefix is the one
    // carried by the columns bound in the constructor, such as FOR_ENDCEP, so the two have to
    // change together.
    TfrmCadastroEnderecoAba::TCampos c;
    c.Prefixo = QStringLiteral("FOR_");
    c.ColunaCodigo = QStringLiteral("FOR_IDFORNECEDOR");
    c.NomeTela = QStringLiteral("frmFornecedorCadastro");
    c.TituloTela = QStringLiteral("Cadastro de Fornecedor");
    c.TituloEditar = QStringLiteral("Editar fornecedor");
    c.TituloNovo = QStringLiteral("Novo fornecedor");
    c.Titulo = kTituloFornecedores;
    c.Indisponivel = kFornecedorIndisponivel;
    c.SemInternet = kSemInternetCEP;
    return c;
}

}  // namespace

// The base constructor runs first, which is why tbsDados can already serve as parent here. Widgets
// are created with a Qt parent, so they are deleted with the form. Combo entries are not filled
// here, because the catalogs are loaded separately.
TfrmFornecedorCadastro::TfrmFornecedorCadastro(QWidget* parent)
    : TfrmCadastroEnderecoSessao(parent, CamposFornecedor()) {
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->setContentsMargins(0, 0, 0, 0);
    pgFornecedor = new QTabWidget(tbsDados);
    pgFornecedor->setObjectName(QStringLiteral("pgFornecedor"));
    raiz->addWidget(pgFornecedor);

    // "&1 Informações de cadastro".
    auto* cadastro = new QWidget(pgFornecedor);
    auto* layCadastro = new QVBoxLayout(cadastro);
    auto* dados = new QGroupBox(QStringLiteral("Dados do fornecedor"), cadastro);
    layCadastro->addWidget(dados);
    // Texto takes a row and a column, and fields are spaced two rows apart: 2, then 4. That leaves
    // the odd row for what stands beside an editor, so the button added at row 5, column 1 belongs
    // to the e-mail field placed at row 4, column 0.
    CriarRazaoSocial(dados, 4);
    Texto(dados, QStringLiteral("FOR_NOMEFANTASIA"), QStringLiteral("Nome Fantasia"), 2, 0,
          TTipo::Maiusculo, 3);
    Texto(dados, QStringLiteral("FOR_EMAIL"), QStringLiteral("E-mail"), 4, 0, TTipo::Minusculo);
    // The creation call comes before addWidget because the button pointer used there is an
    // inherited member, not a return value. The site button and the two postal-code buttons follow
    // the same order.
    CriarBotaoEmail(dados);
    Grade(dados)->addWidget(btnEnviarEmail, 5, 1);
    Texto(dados, QStringLiteral("FOR_WEBSITE"), QStringLiteral("Website"), 4, 2, TTipo::Minusculo);
    CriarBotaoSite(dados, QStringLiteral("Abrir site|Abre o site do fornecedor no navegador."));
    Grade(dados)->addWidget(btnAbrirSite, 5, 3);
    Texto(dados, QStringLiteral("FOR_CONTATO"), QStringLiteral("Contato"), 4, 4);

    auto* documentos = new QGroupBox(QStringLiteral("Documentos"), cadastro);
    layCadastro->addWidget(documentos);
    // edtCNPJCPF and edtInscricao are inherited members, as are edtCEP, cbUF and cbCidade further
    // down. Creating the editor without assigning the member would leave code that works through
    // these members without its widget.
    edtCNPJCPF = Texto(documentos, QStringLiteral("FOR_CNPJCPF"), QStringLiteral("CNPJ / CPF"), 0,
                       0, TTipo::Documento);
    edtInscricao = Texto(documentos, QStringLiteral("FOR_INSCESTRG"),
                         QStringLiteral("Insc.Estadual / RG"), 0, 1);
    for (QLineEdit* e : {edtCNPJCPF, edtInscricao})
        e->setAlignment(Qt::AlignCenter);
    // S and N are the two values the column can take from this box. It goes to row 1 so that it
    // lines up with the editors of the fields placed at row 0.
    Grade(documentos)
        ->addWidget(Caixa(documentos, QStringLiteral("FOR_MEEPP"), QStringLiteral("ME / EPP"),
                          QStringLiteral("S"), QStringLiteral("N")),
                    1, 2);

    auto* endereco = new QGroupBox(QString::fromUtf8("Endereço"), cadastro);
    layCadastro->addWidget(endereco);
    edtCEP = Texto(endereco, QStringLiteral("FOR_ENDCEP"), QStringLiteral("CEP"), 0, 0);
    // Ten characters fit the longest accepted form, "01.001-000": eight digits, a dot and a
    // hyphen. A limit of eight would cut a punctuated code before it could be reduced to its
    // digits.
    edtCEP->setMaxLength(10);
    CriarBotoesCEP(endereco);
    // The layout is created without a parent; addLayout below makes the group's grid its owner. It
    // lets both buttons share the single cell at row 1, column 1.
    auto* botoesCEP = new QHBoxLayout;
    botoesCEP->addWidget(btnConsultarCep);
    botoesCEP->addWidget(btnBuscarLogradouro);
    Grade(endereco)->addLayout(botoesCEP, 1, 1);
    cbUF = Lista(endereco, QStringLiteral("FOR_ENDUF"), QStringLiteral("UF"), 0, 2);
    Texto(endereco, QString::fromUtf8("FOR_ENDERECO"), QString::fromUtf8("Endereço"), 2, 0,
          TTipo::Maiusculo, 2);
    Texto(endereco, QStringLiteral("FOR_ENDNUMERO"), QString::fromUtf8("Número"), 2, 2);
    Texto(endereco, QStringLiteral("FOR_ENDCOMPLEMENTO"), QStringLiteral("Complemento"), 4, 0);
    Texto(endereco, QStringLiteral("FOR_ENDBAIRRO"), QStringLiteral("Bairro"), 4, 1);
    cbCidade = Lista(endereco, QStringLiteral("FOR_ENDCIDADE"), QStringLiteral("Cidade"), 4, 2);
    platform::ui::CompletarSemAcentos(*cbCidade);
    layCadastro->addStretch(1);
    pgFornecedor->addTab(cadastro, QString::fromUtf8("&1 Informações de cadastro"));

    // "&2 Informações de contato".
    auto* contato = new QWidget(pgFornecedor);
    auto* layContato = new QVBoxLayout(contato);
    // The phone type is edited as a list: the row keeps the key TPF_IDTIPOFONE while the user sees
    // TPF_DESCRICAO. The catalog is passed by address, so the table can still be empty here and be
    // filled later by CarregarCatalogos.
    TColunasDetalhe colunas;
    colunas.Colunas = kColunasTelefone;
    colunas.ColunaLista = QStringLiteral("FORF_TIPO");
    colunas.Catalogo = &CatTiposTelefone;
    colunas.CatalogoNome = QStringLiteral("TPF_DESCRICAO");
    colunas.CatalogoChave = QStringLiteral("TPF_IDTIPOFONE");
    // The phone number is passed through SomenteNumeros; text of the other columns is trimmed and
    // put in upper case, so " compras " typed as a contact becomes "COMPRAS".
    colunas.Normalizar = [](const QString& Coluna, const QString& Texto) {
        return Coluna == QLatin1String("FORF_FONE") ? platform::fxutil::SomenteNumeros(Texto)
                                                    : Texto.trimmed().toUpper();
    };
    // The session is looked up when the row is added, not when the form is built, because the
    // constructor receives no session. The new phone starts with an empty text.
    colunas.Adicionar = [this] { Sessao().AdicionarTelefone(QString()); };
    // This word ends up inside the deletion question, as in "deseja realmente excluir o Telefone
    // selecionado?", so it has to read well there.
    colunas.ObjetoExclusao = QStringLiteral("Telefone");
    // The captions follow the order of kColunasTelefone. The description is moved into the call,
    // so colunas must not be read after this point.
    grdTelefones = CriarGradeDetalhe(contato, "grdTelefones",
                                     {QStringLiteral("Telefone"), QStringLiteral("Tipo"),
                                      QStringLiteral("Ramal"), QStringLiteral("Contato")},
                                     std::move(colunas));
    layContato->addWidget(grdTelefones, 1);
    layContato->addWidget(new QLabel(
        QStringLiteral("Clique no grid e pressione seta abaixo para inserir um novo telefone"),
        contato));
    btnExcluirTelefone =
        CriarBotaoExclusao(contato, QStringLiteral("Excluir telefone"), "btnExcluirTelefone");
    layContato->addWidget(btnExcluirTelefone, 0, Qt::AlignLeft);
    pgFornecedor->addTab(contato, QString::fromUtf8("&2 Informações de contato"));

    // "Observações".
    auto* observacoes = new QWidget(pgFornecedor);
    auto* memo =
        Memo(observacoes, QStringLiteral("FOR_OBSERVACOES"), QStringLiteral("edtObservacoes"));
    (new QVBoxLayout(observacoes))->addWidget(memo);
    pgFornecedor->addTab(observacoes, QString::fromUtf8("Observações"));

    // "&3 Parâmetros".
    auto* parametros = new QWidget(pgFornecedor);
    auto* layParametros = new QGridLayout(parametros);
    // Each option pairs the caption shown with the value stored: choosing "Pagar" gives
    // FOR_TIPOFRETE the value 2. Captions can be reworded freely, but changing a value would leave
    // rows already saved without a matching option.
    layParametros->addWidget(
        Opcoes(parametros, QStringLiteral("FOR_TIPOFRETE"), QString::fromUtf8(" Frete padrão "),
               {{QStringLiteral("Pago"), QStringLiteral("1")},
                {QStringLiteral("Pagar"), QStringLiteral("2")}}),
        0, 0);
    auto* base = new QGroupBox(
        QString::fromUtf8(" Composição da Base de Cálculo do ICMS na Nota Fiscal "), parametros);
    auto* layBase = new QVBoxLayout(base);
    // Column names are plain ASCII, so Latin-1 decoding is enough for them; the captions contain
    // accents, as in "Acessórias", and need UTF-8 decoding.
    const std::pair<const char*, const char*> somas[] = {
        {"FOR_BSICMSIPI", "Somar IPI"},
        {"FOR_BSICMSDESPESAS", "Somar Outras Despesas Acessórias"},
        {"FOR_BSICMSSEGURO", "Somar Seguro"},
        {"FOR_BSICMSFRETE", "Somar Frete"}};
    for (const auto& [coluna, texto] : somas)
        layBase->addWidget(Caixa(base, QString::fromLatin1(coluna), QString::fromUtf8(texto),
                                 QStringLiteral("S"), QStringLiteral("N")));
    layParametros->addWidget(base, 0, 1);
    auto* prazos = new QGroupBox(QStringLiteral("Prazos"), parametros);
    Texto(prazos, QStringLiteral("FOR_PRAZOENTREGA"), QStringLiteral("Prazo de entrega"), 0, 0);
    Texto(prazos, QStringLiteral("FOR_PRAZOPAGAMENTO"), QStringLiteral("Prazo de pagamento"), 0, 1,
          TTipo::Inteiro);
    layParametros->addWidget(prazos, 1, 0, 1, 2);
    auto* contas = new QGroupBox(QStringLiteral("Configurações de contas a pagar"), parametros);
    Numero(contas, QStringLiteral("FOR_PAG_QTPARCELAS"), QStringLiteral("Parcelas *"), 0, 0);
    Numero(contas, QStringLiteral("FOR_PAG_INTERVALO"), QStringLiteral("Intervalo *"), 0, 1);
    Texto(contas, QStringLiteral("FOR_PAG_VLJURO"), QStringLiteral("Juros"), 0, 2, TTipo::Moeda);
    Texto(contas, QStringLiteral("FOR_PAG_VLDESCONTO"), QStringLiteral("Descontos"), 0, 3,
          TTipo::Moeda);
    // The combo is created empty; PreencherListas adds the entries once the catalog is there.
    cbNatureza = Lista(contas, QStringLiteral("FOR_PAG_IDNATLANCAMENTO"),
                       QString::fromUtf8("Natureza do lançamento"), 2, 0, 2);
    auto* layOpcoes = new QHBoxLayout;
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPTAXAJURO"),
                                QStringLiteral("Tipo de taxa"),
                                {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                 {QStringLiteral("Mensal"), QStringLiteral("M")}}));
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPJURO"),
                                QStringLiteral("Tipo de juro"),
                                {{QStringLiteral("Percentual"), QStringLiteral("P")},
                                 {QStringLiteral("Valor"), QStringLiteral("V")}}));
    layOpcoes->addWidget(Opcoes(contas, QStringLiteral("FOR_PAG_TPDESCONTO"),
                                QStringLiteral("Tipo de desconto"),
                                {{QStringLiteral("Percentual"), QStringLiteral("P")},
                                 {QStringLiteral("Valor"), QStringLiteral("V")}}));
    // The three option groups share one row that spans the four columns used by the fields above,
    // and the check boxes take the rows after it.
    Grade(contas)->addLayout(layOpcoes, 4, 0, 1, 4);
    Grade(contas)->addWidget(
        Caixa(contas, QStringLiteral("FOR_PAG_DIFERENCA1PARCELA"),
              QString::fromUtf8(
                  "Acumular diferença na primeira parcela (Caso não, jogará na última)"),
              QStringLiteral("S"), QStringLiteral("N")),
        5, 0, 1, 4);
    Grade(contas)->addWidget(Caixa(contas, QStringLiteral("FOR_PAG_PRIMEIRAAVISTA"),
                                   QString::fromUtf8("Primeira parcela à vista"),
                                   QStringLiteral("S"), QStringLiteral("N")),
                             6, 0, 1, 4);
    layParametros->addWidget(contas, 2, 0, 1, 2);
    // Row 3 holds no widget, so it absorbs the spare height and keeps the groups together at the
    // top of the page.
    layParametros->setRowStretch(3, 1);
    pgFornecedor->addTab(parametros, QString::fromUtf8("&3 Parâmetros"));

    // Connecting comes last, when the inherited and own widget members used by the form have been
    // assigned above.
    ConectarComandos();
}

// CatUF is inherited, the other two tables are declared here. Those two share one type, so
// swapping them would still compile and would put phone types where the launch categories are
// expected.
void TfrmFornecedorCadastro::CarregarCatalogos() {
    Sessao().CarregarCatalogos(CatUF, CatTiposTelefone, CatNaturezas);
}

// Clears before filling, so a second call does not duplicate entries. The first entry is blank
// with a null value and stands for no choice; catalog row 0 therefore becomes combo index 1, and
// an empty catalog leaves just the blank entry.
void TfrmFornecedorCadastro::PreencherListas() {
    cbNatureza->clear();
    cbNatureza->addItem(QString(), QVariant());
    // Field positions do not change from row to row, so they are resolved once before the loop.
    // The description is the visible text and the key travels as the item's data.
    const int chave = CatNaturezas.FieldIndex(QStringLiteral("NTL_IDNATLANCAMENTO"));
    const int descricao = CatNaturezas.FieldIndex(QStringLiteral("NTL_DESCRICAO"));
    for (int i = 0; i < CatNaturezas.RecordCount(); ++i)
        cbNatureza->addItem(CatNaturezas.ValueAt(i, descricao).toString().trimmed(),
                            CatNaturezas.ValueAt(i, chave));
}

// GravarFornecedor reports through its reference argument, and the supplier-specific result is
// then returned as the shared form's TDesfecho. The legal name is passed apart from the session,
// as the caller supplies it.
TfrmCadastroEnderecoAba::TDesfecho TfrmFornecedorCadastro::GravarRegistro(
    const QString& RazaoSocial) {
    TResultadoGravacaoFornecedor resultado;
    GravarFornecedor(Sessao(), RazaoSocial, resultado);
    return resultado;
}

}  // namespace registrations
