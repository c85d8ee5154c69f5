// The customer card's layout: its tabs, editors and detail grids, wired to the card's record.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/net/cep_service.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/store/endereco_ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"

#include "platform/ui/telefone_oito_ou_nove.h"
#include "registrations/customers/ui/frm_cliente_cadastro_pecas.h"

namespace registrations {

using namespace ficha_cliente;

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;

// Builds the whole card once, with no customer in it: the pages, editors and grids are created
// here and the record arrives later through Abrir. Each editor is registered in FEditores under
// its column name, which is how Editor and the code below find it again. The signals that depend
// on several widgets are connected at the end, after all the pointers they use have been set.
TfrmClienteCadastro::TfrmClienteCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmClienteCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    // Letter case is picked editor by editor through TTipoEditor instead: Texto defaults to
    // Maiusculo, e-mail and website ask for Minusculo, and the document number asks for Texto.
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgCliente = new QTabWidget(tbsDados);
    pgCliente->setObjectName(QStringLiteral("pgCliente"));
    raiz->addWidget(pgCliente);

    // "&1 Cadastro": the customer's data and the address sub-pages.
    auto* cadastro = new QWidget(pgCliente);
    auto* layCadastro = new QVBoxLayout(cadastro);
    auto* dados = new QGroupBox(QStringLiteral("Dados do Cliente"), cadastro);
    layCadastro->addWidget(dados);
    chkPessoaJuridica = new QCheckBox(QStringLiteral("Pessoa Jurídica"), dados);
    // Grade creates the page's grid layout on first use. The box takes row 0 explicitly, so rows
    // appended at rowCount() start at row 1.
    Grade(dados)->addWidget(chkPessoaJuridica, 0, 1);
    Vincular(QStringLiteral("CLI_TPPESSOA"), chkPessoaJuridica, TTipoEditor::Texto);
    edRazaoSocial =
        Texto(QStringLiteral("CLI_RAZAOSOCIAL"), QStringLiteral("Nome do cliente *"), dados);
    edNomeFantasia =
        Texto(QStringLiteral("CLI_NOMEFANTASIA"), QStringLiteral("Nome Fantasia"), dados);
    edCNPJCPF = Texto(QStringLiteral("CLI_CNPJCPF"), QStringLiteral("CNPJ / CPF"), dados,
                      TTipoEditor::Texto);
    edInscricao =
        Texto(QStringLiteral("CLI_INSCESTRG"), QStringLiteral("Insc.Estadual / RG"), dados);
    cbContribuinte =
        Lista(QStringLiteral("CLI_INDIE"), QStringLiteral("Tipo de Contribuinte"), dados);
    Texto(QStringLiteral("CLI_SUFRAMA"), QStringLiteral("Inscrição no Suframa"), dados);
    Data(QStringLiteral("CLI_DTNASCIMENTO"), QStringLiteral("Nascimento"), dados);
    // The registration date is shown but cannot be typed over.
    Data(QStringLiteral("CLI_DTCADASTRO"), QStringLiteral("Cadastro"), dados)->setEnabled(false);
    cbEstadoCivil = Lista(QStringLiteral("CLI_ESTCIVIL"), QStringLiteral("Estado civil *"), dados);
    cbProfissao = Lista(QStringLiteral("CLI_IDPROFISSAO"), QStringLiteral("Profissão"), dados);
    Texto(QStringLiteral("CLI_VLRSALARIO"), QStringLiteral("Salário"), dados, TTipoEditor::Moeda);
    Texto(QStringLiteral("CLI_VLRLIMITE"), QStringLiteral("Limite de Crédito"), dados,
          TTipoEditor::Moeda);
    chkProdutorRural = new QCheckBox(QStringLiteral("Produtor rural"), dados);
    // The box carries its own caption, so it goes into the editors' column of a new last row and
    // leaves the caption column empty.
    Grade(dados)->addWidget(chkProdutorRural, Grade(dados)->rowCount(), 1);
    Vincular(QStringLiteral("CLI_PRODUTORRURAL"), chkProdutorRural, TTipoEditor::Texto);
    // Qt makes radio buttons exclusive among siblings, so the three states need a parent of their
    // own.
    auto* situacao = new QGroupBox(QStringLiteral(" Situação "), dados);
    auto* laySituacao = new QHBoxLayout(situacao);
    rbAtivo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    rbNegativado = new QRadioButton(QStringLiteral("Negativado"), situacao);
    rbInativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    for (QRadioButton* r : {rbAtivo, rbNegativado, rbInativo}) {
        laySituacao->addWidget(r);
        // One choice fires toggled twice, for the button switched off and for the one switched on;
        // only the second may write. FCarregando keeps a value being shown from being written back
        // to the row. The button is captured by value because the loop variable is gone when the
        // signal arrives.
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            if (!marcado || FCarregando)
                return;
            // The column stores a letter: Ativo writes L, Negativado writes S and the remaining
            // button, Inativo, writes B.
            Gravar(QStringLiteral("CLI_SITUACAO"), r == rbAtivo        ? QStringLiteral("L")
                                                   : r == rbNegativado ? QStringLiteral("S")
                                                                       : QStringLiteral("B"));
        });
    }
    // No single widget holds this value, so the group box is registered as the column's editor
    // directly, without Vincular; the write is done by the handlers above.
    FEditores.insert(QStringLiteral("CLI_SITUACAO"), situacao);
    Grade(dados)->addWidget(situacao, Grade(dados)->rowCount(), 0, 1, 2);
    auto* foto = new QGroupBox(QStringLiteral(" Foto "), dados);
    auto* layFoto = new QVBoxLayout(foto);
    imgFoto = new QLabel(foto);
    imgFoto->setObjectName(QStringLiteral("CLI_FOTO"));
    imgFoto->setFixedSize(120, 150);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setFrameShape(QFrame::StyledPanel);
    btnCarregarFoto = new QPushButton(QStringLiteral("Carregar foto..."), foto);
    btnLimparFoto = new QPushButton(QStringLiteral("Limpar foto"), foto);
    layFoto->addWidget(imgFoto, 0, Qt::AlignHCenter);
    layFoto->addWidget(btnCarregarFoto);
    layFoto->addWidget(btnLimparFoto);
    // Column 2, rows 1 to 9, beside the editors. Top alignment keeps the box at its own height
    // instead of stretching over the nine rows.
    Grade(dados)->addWidget(foto, 1, 2, 9, 1, Qt::AlignTop);
    connect(btnCarregarFoto, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            QFileDialog::getOpenFileName(this, QStringLiteral("Foto do cliente"), QString(),
                                         QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp)"));
        // A cancelled dialog returns an empty name, and the current photo then stays.
        if (!arquivo.isEmpty())
            CarregarFoto(arquivo);
    });
    connect(btnLimparFoto, &QPushButton::clicked, this, [this] { LimparFoto(); });

    auto* enderecos = new QTabWidget(cadastro);
    layCadastro->addWidget(enderecos);
    auto* faturamento = new QWidget(enderecos);
    enderecos->addTab(faturamento, QStringLiteral("Endereço de faturamento"));
    // Endereco hands back the state and city boxes through its last two arguments, so cbUF and
    // cbCidade are usable only after this call. The postal-code column is passed apart from the
    // prefix of the other address columns.
    Endereco(faturamento, QStringLiteral("CLI_END"), QStringLiteral("CLI_ENDCEP"), cbUF, cbCidade);
    // Endereco does not return the postal-code editor, so it is looked up by column; this works
    // only because the call above has already registered it.
    edCEP = qobject_cast<QLineEdit*>(FEditores.value(QStringLiteral("CLI_ENDCEP")));
    // editingFinished comes on Enter or when focus leaves, so a half-typed code is not judged at
    // each key. The result is ignored here, as there is nothing to hold back.
    connect(edCEP, &QLineEdit::editingFinished, this, [this] { NormalizarCEP(); });
    btnConsultarCEP = new QPushButton(QStringLiteral("Consultar CEP"), faturamento);
    btnBuscarLogradouro = new QPushButton(QStringLiteral("Buscar logradouro"), faturamento);
    auto* cobranca = new QWidget(enderecos);
    enderecos->addTab(cobranca, QStringLiteral("Endereço de cobrança"));
    Endereco(cobranca, QStringLiteral("CLI_ENDCOB"), QStringLiteral("CLI_ENDCOBCEP"), cbUFCobranca,
             cbCidadeCobranca);
    btnConsultarCEPCobranca = new QPushButton(QStringLiteral("Consultar CEP"), cobranca);
    btnBuscarLogradouroCobranca = new QPushButton(QStringLiteral("Buscar logradouro"), cobranca);
    // Pairs each address page with its own two buttons so that both pages get the same row and the
    // same wiring.
    for (auto [pagina, botoes] :
         {std::pair{faturamento, std::pair{btnConsultarCEP, btnBuscarLogradouro}},
          std::pair{cobranca, std::pair{btnConsultarCEPCobranca, btnBuscarLogradouroCobranca}}}) {
        auto* g = Grade(pagina);
        // The row is read once, before the first button is added: adding it makes rowCount() grow,
        // and a second read would put the other button one row lower.
        const int linha = g->rowCount();
        g->addWidget(botoes.first, linha, 0);
        g->addWidget(botoes.second, linha, 1);
        // The button itself is passed on, which lets the single handler tell the page and the kind
        // of lookup apart.
        for (QPushButton* b : {botoes.first, botoes.second})
            connect(b, &QPushButton::clicked, this, [this, b] { BuscarEnderecoClick(b); });
    }

    auto* telefones = new QWidget(enderecos);
    enderecos->addTab(telefones, QStringLiteral("Telefones"));
    auto* layTelefones = new QVBoxLayout(telefones);
    // The four columns follow the order of kColunasTelefone, since cellChanged passes the column
    // number on with that list; move one and the other must move too. Column 1 is the type
    // drop-down: its delegate keeps a reference to CatTiposTelefone and reads it whenever an
    // editor opens, so the table can be filled after this point.
    grdTelefones = new QTableWidget(0, 4, telefones);
    grdTelefones->setHorizontalHeaderLabels({QStringLiteral("Telefone"), QStringLiteral("Tipo"),
                                             QStringLiteral("Ramal"), QStringLiteral("Contato")});
    layTelefones->addWidget(grdTelefones);
    // A phone is typed in the blank last row.
    grdTelefones->setItemDelegateForColumn(
        1, new TDelegadoTipoTelefone(CatTiposTelefone, grdTelefones));
    btnRemoverTelefone = new QPushButton(QStringLiteral("Remover telefone"), telefones);
    layTelefones->addWidget(btnRemoverTelefone, 0, Qt::AlignLeft);
    // True removes from the phones, false from the firearms.
    connect(btnRemoverTelefone, &QPushButton::clicked, this, [this] { ExcluirDetalheClick(true); });

    auto* trabalho = new QWidget(enderecos);
    enderecos->addTab(trabalho, QStringLiteral("Endereço trabalho"));
    Texto(QStringLiteral("CLI_EMPRESA"), QStringLiteral("Empresa onde trabalha"), trabalho);
    Endereco(trabalho, QStringLiteral("CLI_EMPEND"), QStringLiteral("CLI_EMPENDCEP"), cbUFEmprego,
             cbCidadeEmprego);
    QLineEdit* foneTrabalho = Texto(QStringLiteral("CLI_EMPFONE"), QStringLiteral("Telefone"),
                                    trabalho, TTipoEditor::Texto);
    // The backslashes make 0, x and x fixed text, as they would otherwise be mask characters. Each
    // 9 demands a digit and blanks show as an underscore, giving for example (0xx11) 3333.4444.
    foneTrabalho->setInputMask(QStringLiteral("(\\0\\x\\x99) 9999.9999;_"));
    platform::ui::TelefoneOitoOuNoveDigitos(*foneTrabalho);
    pgCliente->addTab(cadastro, QStringLiteral("&1 Cadastro"));

    auto* observacoes = new QWidget(pgCliente);
    auto* memo = new QPlainTextEdit(observacoes);
    (new QVBoxLayout(observacoes))->addWidget(memo);
    Vincular(QStringLiteral("CLI_OBSERVACAO"), memo, TTipoEditor::Memo);
    pgCliente->addTab(observacoes, QStringLiteral("Observações"));

    // "&3 Histórico": the grid edits nothing; the memo takes the text of the entry just added.
    auto* historico = new QWidget(pgCliente);
    auto* layHistorico = new QVBoxLayout(historico);
    // The columns are date, user and description, in the order of kColunasHistorico; the memo
    // handler below relies on the description being column 2.
    grdHistorico = new QTableWidget(0, 3, historico);
    grdHistorico->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Usuário"), QStringLiteral("Descrição")});
    grdHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistorico->setToolTip(QStringLiteral("< nenhum histórico para mostrar >"));
    btnAdicionarHistorico = new QPushButton(QStringLiteral("Adicionar"), historico);
    edHistorico = new QPlainTextEdit(historico);
    // Read-only is also the sign, in the handler below, that the entry shown must not be changed.
    edHistorico->setReadOnly(true);
    layHistorico->addWidget(grdHistorico);
    layHistorico->addWidget(btnAdicionarHistorico);
    layHistorico->addWidget(edHistorico);
    connect(btnAdicionarHistorico, &QPushButton::clicked, this,
            [this] { AdicionarHistoricoClick(); });
    // Moving to another row puts that entry's text in the memo, which fires textChanged as well;
    // the checks in that handler decide whether it counts as typing.
    connect(grdHistorico, &QTableWidget::currentCellChanged, this,
            [this] { ExibirHistoricoSelecionado(); });
    // Writes the memo into the selected entry at every change. Nothing is written while the card
    // loads, while the memo is read-only, with no row selected or before there is a persistence.
    connect(edHistorico, &QPlainTextEdit::textChanged, this, [this] {
        const int linha = grdHistorico->currentRow();
        if (FCarregando || edHistorico->isReadOnly() || linha < 0 || !FPersistencia)
            return;
        // The item in column 0 carries the entry's row in the persistence, which need not be the
        // row it has on screen.
        const int registro = grdHistorico->item(linha, 0)->data(Qt::UserRole).toInt();
        // The record and the grid get the text in upper case, while the memo keeps it as typed:
        // "ligou hoje" is stored as "LIGOU HOJE". Putting the upper-case text back into the memo
        // would fire this handler again and move the cursor.
        FPersistencia->Historico().SetValue(registro, QStringLiteral("CLIH_DESCRICAO"),
                                            edHistorico->toPlainText().toUpper());
        grdHistorico->item(linha, 2)->setText(edHistorico->toPlainText().toUpper());
    });
    pgCliente->addTab(historico, QStringLiteral("&3 Histórico"));

    auto* outras = new QWidget(pgCliente);
    Texto(QStringLiteral("CLI_CONJUGE"), QStringLiteral("Conjuge"), outras);
    Data(QStringLiteral("CLI_DTNASCCONJUGE"), QStringLiteral("Nascimento"), outras);
    Texto(QStringLiteral("CLI_PAI"), QStringLiteral("Pai"), outras);
    Texto(QStringLiteral("CLI_MAE"), QStringLiteral("Mãe"), outras);
    Texto(QStringLiteral("CLI_EMAIL"), QStringLiteral("E-mail"), outras, TTipoEditor::Minusculo);
    btnAbrirEmail = new QPushButton(QStringLiteral("Abrir"), outras);
    // The last row is the one the e-mail editor has just taken, so the button lands beside it.
    // This holds only while the button is placed right after its editor; the website and group
    // buttons depend on the same order.
    Grade(outras)->addWidget(btnAbrirEmail, Grade(outras)->rowCount() - 1, 2);
    Texto(QStringLiteral("CLI_WEBSITE"), QStringLiteral("Website"), outras, TTipoEditor::Minusculo);
    btnAbrirSite = new QPushButton(QStringLiteral("Abrir"), outras);
    Grade(outras)->addWidget(btnAbrirSite, Grade(outras)->rowCount() - 1, 2);
    cbGrupo = Lista(QStringLiteral("CLI_IDGRUPO"), QStringLiteral("Grupo do cliente"), outras);
    btnLimparGrupo = new QPushButton(QStringLiteral("Limpar grupo"), outras);
    Grade(outras)->addWidget(btnLimparGrupo, Grade(outras)->rowCount() - 1, 2);
    connect(btnAbrirEmail, &QPushButton::clicked, this, [this] { AbrirContatoClick(true); });
    connect(btnAbrirSite, &QPushButton::clicked, this, [this] { AbrirContatoClick(false); });
    connect(btnLimparGrupo, &QPushButton::clicked, this, [this] { LimparGrupoClick(); });
    pgCliente->addTab(outras, QStringLiteral("&4 Outras Informações"));

    tbsClubeTiro = new QWidget(pgCliente);
    auto* layClube = new QVBoxLayout(tbsClubeTiro);
    layClube->addWidget(
        new QLabel(QStringLiteral("Deseja  Filiar-se ao Clube de Tiro"), tbsClubeTiro));
    // A parent of their own keeps Sim and Não exclusive to each other alone.
    auto* clube = new QWidget(tbsClubeTiro);
    auto* layOpcoes = new QHBoxLayout(clube);
    rbClubeSim = new QRadioButton(QStringLiteral("Sim"), clube);
    rbClubeNao = new QRadioButton(QStringLiteral("Não"), clube);
    layOpcoes->addWidget(rbClubeSim);
    layOpcoes->addWidget(rbClubeNao);
    layClube->addWidget(clube);
    // As with CLI_SITUACAO, the panel stands for the column and the radio handlers do the writing,
    // here S or N.
    FEditores.insert(QStringLiteral("CLI_FILIAR_CLUBE_TIRO"), clube);
    for (QRadioButton* r : {rbClubeSim, rbClubeNao})
        connect(r, &QRadioButton::toggled, this, [this, r](bool marcado) {
            // Same guard as the situation buttons: only the button switched on writes, and not
            // while loading.
            if (marcado && !FCarregando)
                Gravar(QStringLiteral("CLI_FILIAR_CLUBE_TIRO"),
                       r == rbClubeSim ? QStringLiteral("S") : QStringLiteral("N"));
        });
    auto* armas = new QGroupBox(QStringLiteral("Armas"), tbsClubeTiro);
    auto* layArmas = new QVBoxLayout(armas);
    // Two columns in the order of kColunasArmas, which GravarCelula receives with the column
    // number.
    grdArmas = new QTableWidget(0, 2, armas);
    grdArmas->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição da Arma"), QStringLiteral("Calibre")});
    btnRemoverArma = new QPushButton(QStringLiteral("Remover registro"), armas);
    layArmas->addWidget(grdArmas);
    layArmas->addWidget(btnRemoverArma, 0, Qt::AlignLeft);
    layClube->addWidget(armas);
    connect(btnRemoverArma, &QPushButton::clicked, this, [this] { ExcluirDetalheClick(false); });
    pgCliente->addTab(tbsClubeTiro, QStringLiteral("Clube de Tiro"));

    // cellChanged fires for cells filled by code as well as for typed ones, so GravarCelula is
    // called in both cases. The handler dereferences FPersistencia, so cells may be put into this
    // grid or the firearms grid only once the form has its persistence.
    connect(grdTelefones, &QTableWidget::cellChanged, this, [this](int l, int c) {
        GravarCelula(grdTelefones, FPersistencia->Telefones(), kColunasTelefone, l, c);
    });
    connect(grdArmas, &QTableWidget::cellChanged, this, [this](int l, int c) {
        GravarCelula(grdArmas, FPersistencia->Armas(), kColunasArmas, l, c);
    });
    // The three boxes exist only after the Endereco calls above. Each passes itself, so the cities
    // reloaded are those of the address whose state changed; while the card loads, a change of
    // state triggers no reload from here.
    for (QComboBox* uf : {cbUF, cbUFCobranca, cbUFEmprego})
        connect(uf, &QComboBox::currentIndexChanged, this, [this, uf] {
            if (!FCarregando)
                AtualizarCidades(uf);
        });
    // Person type, rural producer and taxpayer type are handled together, so a change in one of
    // them runs the same update. There is no loading guard on these three connections: the update
    // is also called when loading the card changes them.
    connect(chkPessoaJuridica, &QCheckBox::toggled, this, [this] { AtualizarPessoa(); });
    connect(chkProdutorRural, &QCheckBox::toggled, this, [this] { AtualizarPessoa(); });
    connect(cbContribuinte, &QComboBox::currentIndexChanged, this, [this] { AtualizarPessoa(); });
}

}  // namespace registrations
