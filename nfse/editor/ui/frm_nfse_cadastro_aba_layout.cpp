// The RPS edit tab's layout: its pages as tables of fields, grids and button rows, each turned
// into label-over-editor cells (four to a row) by one builder.
#include "nfse/editor/store/regras_cadastro_rps.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nfse {

namespace t = textos_cadastro_rps;
namespace msg = mensagens_cadastro_rps;
using Tipo = TfrmNFSeCadastroAba::TTipoCampo;
using Itens = QVector<QPair<QString, QString>>;
using TCampoTela = TfrmNFSeCadastroAba::TCampoTela;

namespace {

// Accented literals need this conversion; plain ones in the tables below go straight into a
// QString.
QString U(const char* texto) {
    return QString::fromUtf8(texto);
}

// The rows of the field tables, by kind.
TCampoTela CampoDe(const char* coluna, const char* rotulo, Tipo tipo = Tipo::Texto,
                   bool somenteLeitura = false) {
    // The row keeps the pointers and copies no text, so the arguments must outlive the table;
    // string literals do. NovoCampo turns them into QString.
    TCampoTela c;
    c.Tipo = tipo;
    c.Coluna = coluna;
    c.Rotulo = rotulo;
    c.SomenteLeitura = somenteLeitura;
    return c;
}

// chave names the catalogue column whose value goes into the master, and exibicao the one the user
// reads. The row stays editable, as there is no read-only parameter here.
TCampoTela CatalogoDe(const char* coluna, const char* rotulo, TCatalogoRPS catalogo,
                      const char* chave, const char* exibicao = "DESCRICAO") {
    TCampoTela c = CampoDe(coluna, rotulo, Tipo::Catalogo);
    c.Catalogo = catalogo;
    c.Chave = chave;
    c.Exibicao = exibicao;
    return c;
}

// Cities are stored by their CID_CODIBGE code and shown by the default DESCRICAO column.
TCampoTela MunicipioDe(const char* coluna, const char* rotulo) {
    return CatalogoDe(coluna, rotulo, TCatalogoRPS::crMunicipios, "CID_CODIBGE");
}

// Each pair is the stored value and then the shown text. The value travels as item data, so a list
// may skip codes or start at any of them.
TCampoTela ListaDe(const char* coluna, const char* rotulo, Itens itens,
                   bool somenteLeitura = false) {
    TCampoTela c = CampoDe(coluna, rotulo, Tipo::Lista, somenteLeitura);
    c.Itens = std::move(itens);
    return c;
}

QLabel* Rotulo(QWidget* pai, const QString& texto) {
    return new QLabel(texto, pai);
}

// A grid layout of label-over-editor cells, four per row.
QGridLayout* Grade4(QWidget* corpo) {
    // The layout is created on first use, so a page body and a group box can both be filled
    // without preparation. The widget must not already carry a layout of another kind, since a new
    // grid could not be installed over it.
    auto* g = qobject_cast<QGridLayout*>(corpo->layout());
    if (!g) {
        g = new QGridLayout(corpo);
        g->setContentsMargins(8, 8, 8, 8);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(2);
    }
    return g;
}

// Places one cell and keeps the running count in the body's "celulas" property, which reads as 0
// while unset. Each visual row uses two grid rows, label above editor. Example: with 3 cells used
// and a width of 2, 3 + 2 exceeds 4, so the count moves to 4, the label lands in grid row 2 and
// the editor in row 3, both at column 0, and the count becomes 6.
void Adicionar(QWidget* corpo, QWidget* rotulo, QWidget* editor, int largura = 1) {
    QGridLayout* g = Grade4(corpo);
    int n = corpo->property("celulas").toInt();
    if (n % 4 + largura > 4)
        n += 4 - n % 4;
    const int linha = (n / 4) * 2, coluna = n % 4;
    if (rotulo)
        g->addWidget(rotulo, linha, coluna, 1, largura);
    g->addWidget(editor, linha + 1, coluna, 1, largura);
    corpo->setProperty("celulas", n + largura);
}

// Closes a partly filled row and takes the next one whole, over both its label and editor rows.
// With 5 cells used the count rises to 8, the widget covers grid rows 4 and 5, and 12 is stored,
// so the next field starts on a fresh row.
void AdicionarLinhaInteira(QWidget* corpo, QWidget* w) {
    QGridLayout* g = Grade4(corpo);
    int n = corpo->property("celulas").toInt();
    if (n % 4)
        n += 4 - n % 4;
    g->addWidget(w, (n / 4) * 2, 0, 2, 4);
    corpo->setProperty("celulas", n + 4);
}

// The hint has the form "tip|status". Without a bar its single text serves for both, as the second
// part falls back to the first.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto,
                   const QString& dica = {}) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    if (!dica.isEmpty()) {
        const QStringList partes = dica.split(QLatin1Char('|'));
        b->setToolTip(partes.value(0));
        b->setStatusTip(partes.value(1, partes.value(0)));
    }
    return b;
}

// Returns the label so that a caller can keep it and change its text later, as the preview label
// needs.
QLabel* Orientacao(QWidget* c, const QString& texto, bool quebra = true) {
    auto* l = new QLabel(texto, c);
    l->setWordWrap(quebra);
    AdicionarLinhaInteira(c, l);
    return l;
}

}  // namespace

QWidget* TfrmNFSeCadastroAba::NovaPagina(const QString& Titulo) {
    // Each page's body scrolls, so that at 1366x768 its last control is reachable and the
    // Save bar stays in view.
    auto* rolagem = new QScrollArea(pgRPS);
    rolagem->setFrameShape(QFrame::NoFrame);
    // Lets the body take the width of the view and grow with it; otherwise it would stay at its
    // own size in a corner of the page.
    rolagem->setWidgetResizable(true);
    auto* corpo = new QWidget;
    rolagem->setWidget(corpo);
    pgRPS->addTab(rolagem, Titulo);
    // The page kept is the scroll area, the same widget pgRPS returns for an index, while the
    // caller gets the body to fill. FOrdemPaginas and FTitulosPaginas must grow together, because
    // PaginaTrocada uses a position of the first to read the second.
    FPaginas.insert(Titulo, rolagem);
    FOrdemPaginas << rolagem;
    FTitulosPaginas << Titulo;
    return corpo;
}

// The binding is captured by index and looked up when the signal fires: FVinculos keeps growing
// during the build, and a reference into it could be left dangling when it reallocates. The flags
// stop values being loaded or displayed from being written back as if the user had typed them.
std::function<void()> TfrmNFSeCadastroAba::GravacaoDoEditor(int Indice) {
    return [this, Indice] {
        if (!FExibindo && !FCarregando)
            GravarEditor(FVinculos[Indice]);
    };
}

// Builds the editor for the row's kind, wires it to its write, puts it in the next free cell and
// records the binding. Catalogues take two cells, memos four and the others one.
QWidget* TfrmNFSeCadastroAba::NovoCampo(QWidget* Pai, const TCampoTela& Linha) {
    TVinculo v;
    v.Coluna = QString::fromUtf8(Linha.Coluna);
    v.Tipo = Linha.Tipo;
    v.SomenteLeitura = Linha.SomenteLeitura;
    v.Catalogo = Linha.Catalogo;
    v.Chave = QString::fromUtf8(Linha.Chave);
    v.Exibicao = QString::fromUtf8(Linha.Exibicao);
    v.Itens = Linha.Itens;
    const QString rotulo = QString::fromUtf8(Linha.Rotulo);
    v.Rotulo = rotulo.isEmpty() ? nullptr : Rotulo(Pai, rotulo);
    // This is the position the binding will have once appended at the end, so nothing may be added
    // to FVinculos in between.
    const int i = int(FVinculos.size());
    int largura = 1;
    switch (Linha.Tipo) {
        case Tipo::Catalogo:
        case Tipo::Lista: {
            auto* c = new QComboBox(Pai);
            c->setObjectName(QStringLiteral("cb") + v.Coluna);
            if (Linha.Tipo == Tipo::Catalogo) {
                c->setMinimumWidth(200);
                c->setMaxVisibleItems(20);
                largura = 2;
            } else {
                // The items go in before the signal is connected: the first item added to an empty
                // combo box becomes current and emits a change, and at that moment the binding
                // isn't in FVinculos yet. A catalogue gets no items here.
                for (const auto& [valor, texto] : v.Itens)
                    c->addItem(texto, valor);
                c->setEnabled(!v.SomenteLeitura);
            }
            connect(c, &QComboBox::currentIndexChanged, this, GravacaoDoEditor(i));
            v.Editor = c;
            break;
        }
        case Tipo::Memo: {
            auto* m = new QPlainTextEdit(Pai);
            m->setMaximumHeight(90);
            m->setReadOnly(v.SomenteLeitura);
            connect(m, &QPlainTextEdit::textChanged, this, GravacaoDoEditor(i));
            v.Editor = m;
            largura = 4;
            break;
        }
        default: {
            auto* e = new QLineEdit(Pai);
            e->setReadOnly(v.SomenteLeitura);
            // Both kinds are numbers written at each keystroke as well as on leaving the field.
            // That extra signal is textEdited, which a value set by code doesn't emit.
            const bool valor = Linha.Tipo == Tipo::Moeda || Linha.Tipo == Tipo::Percentual4;
            if (Linha.Tipo == Tipo::Data)
                e->setInputMask(QStringLiteral("99/99/9999;_"));
            if (valor || Linha.Tipo == Tipo::Inteiro)
                e->setAlignment(Qt::AlignRight);
            connect(e, &QLineEdit::editingFinished, this, GravacaoDoEditor(i));
            // The amounts recalculate as they are typed.
            if (valor)
                connect(e, &QLineEdit::textEdited, this, GravacaoDoEditor(i));
            v.Editor = e;
            break;
        }
    }
    // The combo boxes were already named with the prefix "cb"; the remaining editors get "ed", as
    // in edVLR_DESCONTO.
    if (Linha.Tipo != Tipo::Catalogo && Linha.Tipo != Tipo::Lista)
        v.Editor->setObjectName(QStringLiteral("ed") + v.Coluna);
    // Reads the first character to see whether there is a hint, so Dica may be empty but not null.
    if (*Linha.Dica)
        v.Editor->setToolTip(QString::fromUtf8(Linha.Dica));
    Adicionar(Pai, v.Rotulo, v.Editor, largura);
    // Appended once editor and label are set, which makes the index handed to the signals valid.
    FVinculos << v;
    return v.Editor;
}

// The order of the rows fixes both the place on screen and the sequence in FVinculos.
// ConstruirImoveis relies on the latter to pick out the fields it has just added.
void TfrmNFSeCadastroAba::Campos(QWidget* Pai, const QVector<TCampoTela>& Linhas) {
    for (const TCampoTela& l : Linhas)
        NovoCampo(Pai, l);
}

void TfrmNFSeCadastroAba::Botoes(QWidget* Pai, QHBoxLayout* Linha,
                                 const QVector<TBotaoTela>& Linhas) {
    // Destino is the address of a member, filled here so that other methods can reach the button.
    // The command is copied into each connection, because the table is usually a temporary that is
    // gone when the user clicks.
    for (const TBotaoTela& b : Linhas) {
        QPushButton* botao = Botao(Pai, b.Nome, b.Texto, b.Dica);
        if (b.Destino)
            *b.Destino = botao;
        Linha->addWidget(botao);
        // A protected command runs through Avisando, which shows its refusal as a warning; the
        // other kind is called directly.
        if (b.Protegido)
            connect(botao, &QPushButton::clicked, this, [this, f = b.Comando] { Avisando(f); });
        else
            connect(botao, &QPushButton::clicked, this, [f = b.Comando] { f(); });
    }
    // The stretch takes the free width and keeps the buttons together on the left.
    Linha->addStretch(1);
}

// The buttons get a container of their own, so the whole bar fits in one full row and can be shown
// or hidden as a unit through the returned widget.
QWidget* TfrmNFSeCadastroAba::BarraBotoes(QWidget* Pai, const QVector<TBotaoTela>& Linhas) {
    auto* barra = new QWidget(Pai);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(0, 0, 0, 0);
    Botoes(barra, l, Linhas);
    AdicionarLinhaInteira(Pai, barra);
    return barra;
}

// Creates the grid without rows. Its columns follow the order of Colunas, and the commands address
// some of them by number (1 for the service, 2 for the unit's CIB), so a column moved here must be
// moved there too.
QTableWidget* TfrmNFSeCadastroAba::NovaGrade(QWidget* Pai, TConjuntoRPS Conjunto,
                                             QVector<TColunaGrade> Colunas) {
    TGrade g;
    g.Conjunto = Conjunto;
    g.Colunas = std::move(Colunas);
    g.Tabela = new QTableWidget(0, int(g.Colunas.size()), Pai);
    g.Tabela->setObjectName(QStringLiteral("grd%1").arg(int(Conjunto)));
    QStringList titulos;
    for (const TColunaGrade& c : g.Colunas)
        titulos << c.Titulo;
    g.Tabela->setHorizontalHeaderLabels(titulos);
    g.Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    g.Tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    g.Tabela->setMinimumHeight(140);
    g.Tabela->horizontalHeader()->setStretchLastSection(true);
    const int chave = int(Conjunto);
    // cellChanged also fires when code fills a cell, so both flags are tested to keep a redraw
    // from writing into the session. The grid is looked up by its key at that moment, since the
    // local copy no longer exists.
    connect(g.Tabela, &QTableWidget::cellChanged, this, [this, chave](int linha, int coluna) {
        if (FExibindo || FCarregando)
            return;
        GravarCelula(FGrades[chave], linha, coluna);
    });
    // The columns of this grid are applied again as the current cell moves, in addition to the
    // calls made by the commands.
    if (Conjunto == TConjuntoRPS::DocumentosAjuste)
        connect(g.Tabela, &QTableWidget::currentCellChanged, this,
                [this] { AplicarColunasDocumentos(); });
    // One grid per list: a second one for the same list would replace this entry.
    FGrades.insert(chave, g);
    return g.Tabela;
}

void TfrmNFSeCadastroAba::Construir() {
    auto* layout = new QVBoxLayout(tbsDados);
    layout->setContentsMargins(0, 0, 0, 0);
    pgRPS = new QTabWidget(tbsDados);
    pgRPS->setObjectName(QStringLiteral("pgRPS"));
    pgRPS->setUsesScrollButtons(true);
    layout->addWidget(pgRPS);
    // The body is this tab's own pages; the base's scroll box stays at the window's size.
    scrDados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrDados->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The calls run in the order the tabs appear, and the digits marked with & in the captions
    // follow it. ConstruirValores also creates the preview label that the service commands and the
    // page change write to, so it has to run before they can.
    ConstruirNota(NovaPagina(t::kPgNota));
    ConstruirServicos(NovaPagina(t::kPgServicos));
    Campos(NovaPagina(t::kPgEvento),
           {CampoDe("NFSE_EVT_NOME", "Nome do evento"),
            CampoDe("NFSE_EVT_ID", "Identificador municipal"),
            CampoDe("NFSE_EVT_INICIO", "Início", Tipo::Data),
            CampoDe("NFSE_EVT_FIM", "Fim", Tipo::Data),
            MunicipioDe("NFSE_EVT_MUNICIPIO", "Município do evento (se diferente da prestação)"),
            MunicipioDe("NFSE_EVT_MUN_PRESTACAO", "Município da prestação do serviço"),
            CampoDe("NFSE_EVT_CEP", "CEP ou código postal"),
            CampoDe("NFSE_EVT_LOGRADOURO", "Logradouro"), CampoDe("NFSE_EVT_NUMERO", "Número"),
            CampoDe("NFSE_EVT_COMPLEMENTO", "Complemento"), CampoDe("NFSE_EVT_BAIRRO", "Bairro"),
            CampoDe("NFSE_EVT_CIDADE_EXT", "Cidade no exterior"),
            CampoDe("NFSE_EVT_REGIAO_EXT", "Estado ou região no exterior")});
    ConstruirValores(NovaPagina(t::kPgValores));
    ConstruirTomadorExterior(NovaPagina(t::kPgTomadorExterior));
    // The stored code is the item's data and not its position. In the second list "Desconhecido"
    // sits at index 8 but carries the value 9, and in the first one "Desconhecido" has the value 0
    // at index 1.
    Campos(NovaPagina(t::kPgComercioExterior),
           {ListaDe("NFSE_COMEX_MODO", "Modo de prestação",
                    {{"", ""},
                     {"0", "Desconhecido"},
                     {"1", U("Transfronteiriço")},
                     {"2", "Consumo no Brasil"},
                     {"3", U("Movimento temporário de pessoas físicas")},
                     {"4", "Consumo no exterior"},
                     {"5", "Consumo concomitante"}}),
            ListaDe("NFSE_COMEX_VINCULO", "Vínculo",
                    {{"", ""},
                     {"0", U("Sem vínculo")},
                     {"1", "Controlada"},
                     {"2", "Controladora"},
                     {"3", "Coligada"},
                     {"4", "Matriz"},
                     {"5", "Filial"},
                     {"6", "Outro"},
                     {"9", "Desconhecido"}}),
            CampoDe("NFSE_COMEX_MOEDA", "Código da moeda"),
            CampoDe("NFSE_COMEX_FATURA", "Número da fatura"),
            CampoDe("NFSE_COMEX_VL_FATURA", "Valor da fatura", Tipo::Moeda),
            CampoDe("NFSE_COMEX_FOMENTO_P", "Fomento do prestador"),
            CampoDe("NFSE_COMEX_FOMENTO_T", "Fomento do tomador"),
            CampoDe("NFSE_COMEX_MOV_TEMP", "Movimentação temporária"),
            CampoDe("NFSE_COMEX_DUIMP", "DUIMP"), CampoDe("NFSE_COMEX_DUE", "DU-E"),
            CampoDe("NFSE_COMEX_MDIC", "MDIC"), CampoDe("NFSE_COMEX_CAMBIO", "Contrato de câmbio"),
            CampoDe("NFSE_COMEX_AJUSTE", "Ajuste da base IBS/CBS", Tipo::Moeda)});
    ConstruirCondominio(NovaPagina(t::kPgCondominio));
    ConstruirImoveis(NovaPagina(t::kPgImoveis));
    ConstruirDocumentos(NovaPagina(t::kPgDocumentos));

    QWidget* c = NovaPagina(t::kPgReforma);
    Orientacao(c, U("A classificação é selecionável; CST, indicadores e valores são "
                    "preenchidos pela regra RTC e ficam registrados nesta nota."));
    // The classification is the one field open to the user here. NFSE_IND_DEST repeats, as a
    // disabled list, the column written by the chkTomadorDestinatario check box: 0 for the taker,
    // 1 for someone else.
    Campos(c, {CatalogoDe("NFSE_CCLASSTRIB", "Classificação RTC *",
                          TCatalogoRPS::crClassificacoesRTC, "CCLASSTRIB"),
               CampoDe("NFSE_CST_IBSCBS", "CST IBS/CBS", Tipo::Texto, true),
               CampoDe("NFSE_CINDOP", "Indicador operação", Tipo::Texto, true),
               ListaDe("NFSE_IND_FINAL", "Consumidor final",
                       {{"0", U("0 - Não")}, {"1", "1 - Sim"}}, true),
               ListaDe("NFSE_IND_DEST", "Destinatário", {{"0", "0 - Tomador"}, {"1", "1 - Outro"}},
                       true),
               CampoDe("NFSE_VL_BC_IBSCBS", "Base IBS/CBS", Tipo::Percentual4, true),
               CampoDe("NFSE_ALIQ_IBSUF", "Aliq. IBS UF", Tipo::Percentual4, true),
               CampoDe("NFSE_ALIQ_IBSMUN", "Aliq. IBS Mun.", Tipo::Percentual4, true),
               CampoDe("NFSE_ALIQ_CBS", "Aliq. CBS", Tipo::Percentual4, true),
               CampoDe("NFSE_P_RED_IBSUF", "Red. IBS UF", Tipo::Percentual4, true),
               CampoDe("NFSE_P_RED_IBSMUN", "Red. IBS Mun.", Tipo::Percentual4, true),
               CampoDe("NFSE_P_RED_CBS", "Red. CBS", Tipo::Percentual4, true),
               CampoDe("NFSE_P_DIF_IBSUF", "Dif. IBS UF", Tipo::Percentual4, true),
               CampoDe("NFSE_P_DIF_IBSMUN", "Dif. IBS Mun.", Tipo::Percentual4, true),
               CampoDe("NFSE_P_DIF_CBS", "Dif. CBS", Tipo::Percentual4, true),
               CampoDe("NFSE_VL_IBSUF", "Valor IBS UF", Tipo::Percentual4, true),
               CampoDe("NFSE_VL_IBSMUN", "Valor IBS Mun.", Tipo::Percentual4, true),
               CampoDe("NFSE_VL_CBS", "Valor CBS", Tipo::Percentual4, true)});

    c = NovaPagina(t::kPgRevisao);
    // Without word wrap this sentence stays on one line, so its full length counts in the page's
    // width measured below.
    Orientacao(c, U("Os totais são recalculados automaticamente conforme os dados da nota."),
               false);
    Campos(c, {CampoDe("VLR_BSCALCULO", "Base de Cálculo:", Tipo::Moeda, true),
               CampoDe("VLR_ALIQUOTA", "Alíquota:", Tipo::Moeda, true),
               CampoDe("VLR_ISS", "Valor do ISS:", Tipo::Moeda, true),
               CampoDe("VLR_ISS_RETIDO_FONTE", "ISS Retido na fonte:", Tipo::Moeda, true),
               CampoDe("VLR_RETENCOES", "Total de retenções federais:", Tipo::Moeda, true),
               CampoDe("VLR_LIQUIDO", "Valor Líquido:", Tipo::Moeda, true)});

    // rowCount is one past the last used row, so the stretch falls on an empty row that absorbs
    // the spare height and keeps the fields at the top. It has to come after the pages are filled:
    // a row added later would land on the stretched one.
    for (QWidget* p : FOrdemPaginas)
        if (auto* r = qobject_cast<QScrollArea*>(p))
            if (auto* g = qobject_cast<QGridLayout*>(r->widget()->layout()))
                g->setRowStretch(g->rowCount(), 1);
    // Connected after the pages exist, because the first tab added becomes current and emits this
    // signal, which would run PaginaTrocada on a half-built form.
    connect(pgRPS, &QTabWidget::currentChanged, this, [this](int i) { PaginaTrocada(i); });
    // The pages scroll down, never sideways: the tab is as wide as its widest page.
    int largura = 0;
    // Each entry is a scroll area made by NovaPagina, which is what allows the static cast. The
    // body is measured and not the scroll area, whose own hint doesn't follow the content in full.
    for (QWidget* p : FOrdemPaginas) {
        auto* r = static_cast<QScrollArea*>(p);
        r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        largura = qMax(largura, r->widget()->sizeHint().width());
    }
    // The vertical scroll bar takes its width from the page, so room for it is added. If the
    // widest body asks for 1100 and the bar is 17 wide, the minimum is 1100 + 17 + 8 = 1125.
    pgRPS->setMinimumWidth(largura + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
}

// 1. The note and its parties.
void TfrmNFSeCadastroAba::ConstruirNota(QWidget* c) {
    // Four fields fill the first row; the date and the operator, who takes two cells, bring the
    // count to 7. The customer selector needs four, so it skips the last cell and starts at 8.
    Campos(c, {CampoDe("ID_RPS", "Número RPS", Tipo::Inteiro, true),
               CampoDe("ID_NFSE", "Número NFS-e", Tipo::Inteiro, true),
               CampoDe("DTHR_CADASTRO", "Cadastro *", Tipo::Data, true),
               CampoDe("DTHR_EMISSAO", "Emissao * ", Tipo::Data),
               CampoDe("DTHR_COMPETENCIA", "Competencia *", Tipo::Data),
               CatalogoDe("USUARIO_CADASTRO", "Operador", TCatalogoRPS::crUsuarios, "USU_IDUSUARIO",
                          "USU_APELIDO")});
    // The selector is a widget of its own and has no entry in FVinculos, so it isn't written by
    // GravarEditor; its choices reach the master by a path of their own.
    fraCliente = new registrations::TfraSeletorCliente(c);
    Adicionar(c, Rotulo(c, QStringLiteral("Cliente *")), fraCliente, 4);
    // The check boxes of a master column: its values when checked and when not.
    const struct {
        QCheckBox** Destino;
        const char* Nome;
        const char* Texto;
        const char* Coluna;
        const char* Marcado;
        const char* Desmarcado;
    } marcas[] = {
        {&chkTomadorDestinatario, "chkTomadorDestinatario", "Tomador também é o destinatário",
         "NFSE_IND_DEST", "0", "1"},
        {&chkExportacao, "chkExportacao", "Exportação de serviços com resultado no exterior",
         "NFSE_COMEX_EXPORTACAO", "S", "N"}};
    // For the first box the values look reversed: checked writes "0", as the column holds 0 when
    // the recipient is the taker, and unchecked writes "1". The second writes "S" or "N".
    for (const auto& m : marcas) {
        auto* chk = new QCheckBox(U(m.Texto), c);
        chk->setObjectName(QLatin1String(m.Nome));
        // With no label the upper grid row stays empty and the box lines up with the editors. Two
        // boxes of width 2 share one row.
        Adicionar(c, nullptr, chk, 2);
        *m.Destino = chk;
        // Copied into strings because the connection outlives this local table and captures them
        // by value.
        const QString coluna = QLatin1String(m.Coluna), sim = QLatin1String(m.Marcado),
                      nao = QLatin1String(m.Desmarcado);
        // toggled also fires when code changes the box, unlike the idClicked signal used for the
        // ISSQN choice.
        connect(chk, &QCheckBox::toggled, this, [this, coluna, sim, nao](bool marcado) {
            GravarMestre(coluna, marcado ? sim : nao);
        });
    }
    // The group box is a body of its own with a separate cell count, so its fields start again at
    // column 0 and can be enabled or hidden together.
    grpDestinatario =
        new QGroupBox(U("Destinatário da NFS-e (preencha quando diferente do tomador)"), c);
    grpDestinatario->setObjectName(QStringLiteral("grpDestinatario"));
    AdicionarLinhaInteira(c, grpDestinatario);
    // The first seven fields leave one free cell in the second row; the city needs two, so it
    // opens the third and that cell stays blank. DEST_CIDADE and DEST_UF are read-only, as the
    // city is chosen through its code.
    Campos(grpDestinatario,
           {CampoDe("DEST_CNPJCPF", "CPF/CNPJ *"), CampoDe("DEST_NOME", "Nome / razao social *"),
            CampoDe("DEST_ENDERECO", "Logradouro *"), CampoDe("DEST_NUMERO", "Número *"),
            CampoDe("DEST_COMPLEMENTO", "Complemento"), CampoDe("DEST_BAIRRO", "Bairro *"),
            CampoDe("DEST_CEP", "CEP *"), MunicipioDe("DEST_COD_MUNICIPIO", "Município (Brasil) *"),
            CampoDe("DEST_CIDADE", "Cidade", Tipo::Texto, true),
            CampoDe("DEST_UF", "UF", Tipo::Texto, true), CampoDe("DEST_TELEFONE", "Telefone"),
            CampoDe("DEST_EMAIL", "E-mail")});
}

// 2. The services.
void TfrmNFSeCadastroAba::ConstruirServicos(QWidget* c) {
    auto* grp = new QGroupBox(U(" Classificação fiscal da nota "), c);
    AdicionarLinhaInteira(c, grp);
    // Built apart because CampoDe takes no hint, which is then set on the row before it joins the
    // table.
    TCampoTela municipal = CampoDe("NFSE_COD_TRIB_MUNICIPIO", "Código municipal");
    municipal.Dica = "Código municipal definido pela prefeitura, quando exigido";
    Campos(grp, {CatalogoDe("NFSE_COD_TRIB_NACIONAL", "Serviço nacional *",
                            TCatalogoRPS::crTributacaoNacional, "CODIGO"),
                 municipal, CatalogoDe("NFSE_COD_NBS", "NBS *", TCatalogoRPS::crNBS, "CODIGO")});
    // Including can refuse with ERecusa while the line being typed is incomplete, so it keeps the
    // default protection. Removing asks its own question and is connected directly, hence the
    // false.
    BarraBotoes(c, {{&btIncluirServico, QStringLiteral("btIncluirServico"), U("Incluir serviço"),
                     U("Incluir serviço|Inicia a inclusão de serviço na tela atual."),
                     [this] { IncluirServicoClick(); }},
                    {&btRemoverServico, QStringLiteral("btRemoverServico"), U("Remover serviço"),
                     U("Remover serviço|Remove da lista o registro de serviço selecionado."),
                     [this] { RemoverServicoClick(); }, false}});
    // The item number is read-only. The service must stay in column 1, where IncluirServicoClick
    // puts the focus, and its combo box shows PROD_DESCRICAO while the cell's column is
    // ID_PRODUTO.
    AdicionarLinhaInteira(
        c, NovaGrade(
               c, TConjuntoRPS::Itens,
               {{QStringLiteral("ID_RPS_ITENS"), QStringLiteral("Item"), Tipo::Inteiro, true},
                {QStringLiteral("ID_PRODUTO"), U("Serviço"), Tipo::Catalogo, false,
                 TCatalogoRPS::crServicos, QStringLiteral("PROD_DESCRICAO")},
                {QStringLiteral("VALOR_SERVICO"), QStringLiteral("Valor R$"), Tipo::Moeda},
                {QStringLiteral("NFSE_BEM_NCM"), QStringLiteral("NCM do bem"), Tipo::Texto},
                {QStringLiteral("NFSE_BEM_DESCRICAO"), U("Descrição do bem locado"), Tipo::Texto},
                {QStringLiteral("NFSE_BEM_QUANTIDADE"), QStringLiteral("Quantidade"),
                 Tipo::Inteiro}}));
    lbTotalServicos = new QLabel(c);
    lbTotalServicos->setObjectName(QStringLiteral("lbTotalServicos"));
    lbTotalServicos->setAlignment(Qt::AlignRight);
    AdicionarLinhaInteira(c, lbTotalServicos);
    Campos(c, {CampoDe("OBSERVACOES", "Observações do serviço", Tipo::Memo)});
}

// 4. Values and taxes.
void TfrmNFSeCadastroAba::ConstruirValores(QWidget* c) {
    btDocumentosAjuste = Botao(c, QStringLiteral("btDocumentosAjuste"),
                               QStringLiteral("Documentos de ajuste da base..."));
    // Takes a full row of its own, so the amounts below begin at the first column.
    AdicionarLinhaInteira(c, btDocumentosAjuste);
    connect(btDocumentosAjuste, &QPushButton::clicked, this, [this] { DocumentosAjusteClick(); });
    Campos(c, {CampoDe("VLR_DESCONTO_INCONDICIONADO", "Desconto incondicionado", Tipo::Moeda),
               CampoDe("VLR_DESCONTO", "Desconto condicionado", Tipo::Moeda),
               CampoDe("VLR_DEDUCOES", "Deducoes", Tipo::Moeda),
               CampoDe("NFSE_P_AJUSTE_BC_ISSQN", "Ajuste da base do ISSQN (%)", Tipo::Moeda)});
    // The group box carries the object name rgRetencao, while the member of that name is the
    // QButtonGroup inside it, so a search by object name finds the frame.
    auto* grp = new QGroupBox(U("Retenção de ISSQN"), c);
    grp->setObjectName(QStringLiteral("rgRetencao"));
    auto* l = new QHBoxLayout(grp);
    rgRetencao = new QButtonGroup(grp);
    auto* sim = new QRadioButton(QStringLiteral("Sim"), grp);
    auto* nao = new QRadioButton(U("Não"), grp);
    // The ids are the values stored: "Sim" writes 1 and "Não" writes 0 into RETISSQN_ORIGEM, so
    // they can't be renumbered freely.
    rgRetencao->addButton(sim, 1);
    rgRetencao->addButton(nao, 0);
    l->addWidget(sim);
    l->addWidget(nao);
    Adicionar(c, nullptr, grp);
    // idClicked answers to the user's click and not to a button checked by code, so showing a
    // saved value here doesn't write it back.
    connect(rgRetencao, &QButtonGroup::idClicked, this,
            [this](int id) { GravarMestre(QStringLiteral("RETISSQN_ORIGEM"), id); });
    // RETISSQN_VLIMPOSTO is read-only beside its rate. The CST values are two-character texts
    // whose leading zero is part of the code, and they jump from 09 to 49, so the position in the
    // list can't stand in for the value.
    Campos(c, {CampoDe("RETISSQN_ALIQUOTA", "Aliquota de retenção", Tipo::Moeda),
               CampoDe("RETISSQN_VLIMPOSTO", "Valor Retido", Tipo::Moeda, true),
               CampoDe("VLR_PIS", "PIS retido", Tipo::Moeda),
               CampoDe("VLR_COFINS", "Cofins retido", Tipo::Moeda),
               CampoDe("VLR_IR", "IR retido", Tipo::Moeda),
               CampoDe("VLR_CSLL", "CSLL retido", Tipo::Moeda),
               CampoDe("VLR_INSS", "INSS retido", Tipo::Moeda),
               ListaDe("NFSE_CST_PISCOFINS", "CST PIS/Cofins",
                       {{"00", "00 - Entrada com recuperacao de credito"},
                        {"01", "01 - Operacao tributavel, aliquota basica"},
                        {"02", "02 - Operacao tributavel, aliquota diferenciada"},
                        {"03", "03 - Operacao tributavel, aliquota por unidade"},
                        {"04", "04 - Monofasica, revenda a aliquota zero"},
                        {"05", "05 - Operacao tributavel por substituicao"},
                        {"06", "06 - Operacao tributavel a aliquota zero"},
                        {"07", "07 - Operacao isenta"},
                        {"08", "08 - Operacao sem incidencia"},
                        {"09", "09 - Operacao com suspensao"},
                        {"49", "49 - Outras operacoes de saida"},
                        {"98", "98 - Outras operacoes de entrada"},
                        {"99", "99 - Outras operacoes"}}),
               CampoDe("NFSE_BASE_PISCOFINS", "Base PIS/Cofins", Tipo::Moeda),
               CampoDe("NFSE_ALIQ_PIS", "Aliq. PIS (%)", Tipo::Moeda),
               CampoDe("NFSE_ALIQ_COFINS", "Aliq. Cofins (%)", Tipo::Moeda),
               CampoDe("NFSE_PIS_PROPRIO", "PIS proprio (nao retencao)", Tipo::Moeda),
               CampoDe("NFSE_COFINS_PROPRIO", "Cofins propria (nao retencao)", Tipo::Moeda)});
    Orientacao(c, QStringLiteral("Informe os debitos proprios; digite 0 quando nao houver e cst "
                                 "pis/cofins 07 se isenta."));
    // Kept in a member because the commands and the page change replace its text; until then it
    // shows the initial message.
    lbPreviaRTC = Orientacao(c, msg::kPreviaInicial);
    lbPreviaRTC->setObjectName(QStringLiteral("lbPreviaRTC"));
}

// 5. The foreign taker.
void TfrmNFSeCadastroAba::ConstruirTomadorExterior(QWidget* c) {
    // The list is created empty; each entry added later must carry the number of the earlier RPS
    // as its item data, since that is what the choice passes on.
    cbReutilizarTomador = new QComboBox(c);
    cbReutilizarTomador->setObjectName(QStringLiteral("cbReutilizarTomador"));
    Adicionar(c, Rotulo(c, QStringLiteral("Reutilizar tomador de uma NFS-e anterior")),
              cbReutilizarTomador, 4);
    // activated comes from the user's choice and fires even when the same entry is picked again,
    // so the data can be copied once more after being edited.
    connect(cbReutilizarTomador, &QComboBox::activated, this, [this](int i) {
        if (!FExibindo && !FCarregando && i >= 0)
            ReutilizarTomadorClick(cbReutilizarTomador->itemData(i).toInt());
    });
    // The country is stored by its COD_BACEN code. The fields share the master's columns that
    // ReutilizarTomadorClick fills, which is why that command shows the master again.
    Campos(
        c,
        {CatalogoDe("NFSE_TOM_EXT_PAIS", "País", TCatalogoRPS::crPaisesExterior, "COD_BACEN"),
         CampoDe("NFSE_TOM_EXT_NIF", "Identificação fiscal no exterior"),
         CampoDe("NFSE_TOM_EXT_NOME", "Nome ou razão social"),
         CampoDe("NFSE_TOM_EXT_POSTAL", "Código postal"), CampoDe("NFSE_TOM_EXT_CIDADE", "Cidade"),
         CampoDe("NFSE_TOM_EXT_REGIAO", "Estado, província ou região"),
         CampoDe("NFSE_TOM_EXT_LOGRADOURO", "Logradouro"), CampoDe("NFSE_TOM_EXT_NUMERO", "Número"),
         CampoDe("NFSE_TOM_EXT_COMPLEMENTO", "Complemento"),
         CampoDe("NFSE_TOM_EXT_BAIRRO", "Bairro")});
}

// 7. Condominium: the charges, their details and the discounts, each a grid under its +/-.
void TfrmNFSeCadastroAba::ConstruirCondominio(QWidget* c) {
    // NFSE_IMOV_MUNICIPIO is also edited on the real-estate page, so two editors are bound to the
    // same master value.
    Campos(c, {CampoDe("NFSE_COND_VENCIMENTO", "Vencimento original", Tipo::Data),
               MunicipioDe("NFSE_IMOV_MUNICIPIO", "Município do imóvel")});
    // The column definitions are shared by the three grids below, so a change to one of them
    // affects each grid that lists it.
    const TColunaGrade tipo{QStringLiteral("TIPO"), QStringLiteral("Tipo")};
    const TColunaGrade descricao{QStringLiteral("DESCRICAO"), U("Descrição")};
    const TColunaGrade valor{QStringLiteral("VALOR"), QStringLiteral("Valor"), Tipo::Moeda};
    // Read-only because the number is the link between a detail and its charge:
    // IncluirLinhaCondominio takes it from the selected charge, and typing over it would move the
    // detail to another one.
    const TColunaGrade cobranca{QStringLiteral("ID_COBRANCA"), U("Cobrança"), Tipo::Inteiro, true};
    const struct {
        QString Titulo;
        TConjuntoRPS Conjunto;
        QVector<TColunaGrade> Colunas;
    } blocos[] = {
        {U("Cobranças"), TConjuntoRPS::CobrancasCondominio, {cobranca, tipo, descricao, valor}},
        {U("Detalhes da cobrança selecionada na inclusão"),
         TConjuntoRPS::DetalhesCondominio,
         {cobranca, tipo, descricao, valor}},
        {QStringLiteral("Descontos"), TConjuntoRPS::DescontosCondominio, {tipo, descricao, valor}}};
    for (const auto& b : blocos) {
        // Copied out of the table because the buttons' commands capture it and run long after this
        // array is gone.
        const TConjuntoRPS conjunto = b.Conjunto;
        auto* grp = new QGroupBox(b.Titulo, c);
        auto* l = new QVBoxLayout(grp);
        auto* nav = new QHBoxLayout;
        // No member keeps these buttons, so they are told apart by object name, which ends in the
        // list's number. Both use the default protection, and deleting asks no question.
        Botoes(grp, nav,
               {{nullptr,
                 QStringLiteral("btIncluir%1").arg(int(conjunto)),
                 QStringLiteral("+"),
                 {},
                 [this, conjunto] { IncluirLinhaCondominio(conjunto); }},
                {nullptr,
                 QStringLiteral("btExcluir%1").arg(int(conjunto)),
                 QStringLiteral("-"),
                 {},
                 [this, conjunto] { ExcluirLinhaCondominio(conjunto); }}});
        l->addLayout(nav);
        l->addWidget(NovaGrade(grp, conjunto, b.Colunas));
        AdicionarLinhaInteira(c, grp);
    }
}

// 8. Real estate.
void TfrmNFSeCadastroAba::ConstruirImoveis(QWidget* c) {
    Campos(c, {MunicipioDe("NFSE_IMOV_MUNICIPIO", "Município das unidades")});
    // The real-estate-only fields, each with its caption.
    const int primeiro = int(FVinculos.size());
    // These five are added in one call, so they occupy the end of FVinculos from the position
    // noted just before. The city above is left out and isn't treated as real-estate-only.
    Campos(c, {CampoDe("NFSE_IMOV_P_COPROP", "Copropriedade (%)", Tipo::Moeda),
               CampoDe("NFSE_IMOV_VALOR_TOTAL", "Valor total da operação", Tipo::Moeda),
               CampoDe("NFSE_IMOV_VENCIMENTO", "Vencimento original", Tipo::Data),
               CampoDe("NFSE_IMOV_DESC_INCOND", "Desconto incondicionado total", Tipo::Moeda),
               CampoDe("NFSE_IMOV_DESC_COND", "Desconto condicionado total", Tipo::Moeda)});
    // Collects editor and label together, so that no caption is left standing when the fields are
    // hidden. Each of these rows has a caption, so the label isn't null.
    for (int i = primeiro; i < FVinculos.size(); ++i)
        ControlesImobiliarios << FVinculos[i].Editor << FVinculos[i].Rotulo;
    // ID_UNIDADE is read-only, as IncluirAjusteClick reads it to tie an adjustment to its unit.
    // Editing of a new unit starts at the third column, CIB.
    const QVector<TColunaGrade> unidades{
        {QStringLiteral("ID_UNIDADE"), QStringLiteral("Unidade"), Tipo::Inteiro, true},
        {QStringLiteral("INSCRICAO_FISCAL"), U("Inscrição fiscal")},
        {QStringLiteral("CIB"), QStringLiteral("CIB")},
        {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("LOGRADOURO"), QStringLiteral("Logradouro")},
        {QStringLiteral("NUMERO"), U("Número")},
        {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")}};
    // The first column repeats the unit's number and can't be edited; a new adjustment starts at
    // TIPO, in column 1.
    const QVector<TColunaGrade> ajustes{
        {QStringLiteral("ID_UNIDADE"), QStringLiteral("Unidade"), Tipo::Inteiro, true},
        {QStringLiteral("TIPO"), QStringLiteral("Tipo de ajuste")},
        {QStringLiteral("DESCRICAO"), U("Descrição do ajuste")},
        {QStringLiteral("VALOR"), QStringLiteral("Valor total do ajuste"), Tipo::Moeda}};
    // The units and their adjustments, each a grid under its "Incluir"/"Excluir" buttons; the
    // adjustments are real-estate-only.
    using T = TfrmNFSeCadastroAba;
    // Colunas is a reference to the two lists above, which must live as long as this table;
    // NovaGrade receives a copy. The clicks are member function pointers, so one loop serves both
    // lists.
    const struct {
        const char* Nome;
        QPushButton** Incluir;
        QPushButton** Excluir;
        void (T::*IncluirClick)();
        void (T::*ExcluirClick)();
        TConjuntoRPS Conjunto;
        const QVector<TColunaGrade>& Colunas;
        bool Imobiliario;
    } listas[] = {{"Unidade", &btIncluirUnidade, &btExcluirUnidade, &T::IncluirUnidadeClick,
                   &T::ExcluirUnidadeClick, TConjuntoRPS::UnidadesImobiliarias, unidades, false},
                  {"Ajuste", &btIncluirAjuste, &btExcluirAjuste, &T::IncluirAjusteClick,
                   &T::ExcluirAjusteClick, TConjuntoRPS::AjustesImobiliarios, ajustes, true}};
    for (const auto& l : listas) {
        // From "Unidade" come the object name btIncluirUnidade and the caption "Incluir unidade",
        // so the name has to suit both uses.
        const QString nome = QLatin1String(l.Nome), texto = nome.toLower();
        // The member pointer is copied into the command and called on this tab. The default
        // protection matters for the adjustment, whose inclusion refuses when no unit is selected.
        QWidget* barra = BarraBotoes(c, {{l.Incluir,
                                          QStringLiteral("btIncluir") + nome,
                                          QStringLiteral("Incluir ") + texto,
                                          {},
                                          [this, f = l.IncluirClick] { (this->*f)(); }},
                                         {l.Excluir,
                                          QStringLiteral("btExcluir") + nome,
                                          QStringLiteral("Excluir ") + texto,
                                          {},
                                          [this, f = l.ExcluirClick] { (this->*f)(); }}});
        QTableWidget* grade = NovaGrade(c, l.Conjunto, l.Colunas);
        AdicionarLinhaInteira(c, grade);
        // The bar goes in with its grid, so the buttons don't remain when the adjustments are
        // hidden.
        if (l.Imobiliario)
            ControlesImobiliarios << barra << grade;
    }
}

// 9. Adjustment documents.
void TfrmNFSeCadastroAba::ConstruirDocumentos(QWidget* c) {
    // Including and deleting are protected, while the details button just flips which columns are
    // shown and is connected directly.
    BarraBotoes(c, {{&btIncluirDocumento,
                     QStringLiteral("btIncluirDocumento"),
                     QStringLiteral("Incluir"),
                     {},
                     [this] { IncluirDocumentoClick(); }},
                    {&btExcluirDocumento,
                     QStringLiteral("btExcluirDocumento"),
                     QStringLiteral("Excluir"),
                     {},
                     [this] { ExcluirDocumentoClick(); }},
                    {&btDetalhesDocumento,
                     QStringLiteral("btDetalhesDocumento"),
                     msg::kDetalhes,
                     {},
                     [this] { DetalhesDocumentoClick(); },
                     false}});
    // The column's constructor takes no fixed list, so the items are set afterwards and the
    // finished column is placed in the grid below.
    TColunaGrade origem{QStringLiteral("ORIGEM"), QStringLiteral("Origem"), Tipo::Lista};
    origem.Itens = {
        {"1", U("DF-e nacional")}, {"2", U("Fiscal fora do repositório")}, {"3", U("Não fiscal")}};
    TColunaGrade tipoChave{QStringLiteral("TIPO_CHAVE"), QStringLiteral("Tipo de chave"),
                           Tipo::Lista};
    // The stored codes go from 3 to 9, so here too the value and not the position identifies the
    // choice.
    tipoChave.Itens = {{"1", "NFS-e"}, {"2", "NF-e"}, {"3", "CT-e"}, {"9", "Outro"}};
    // The read-only and catalogue arguments are spelled out to reach the last one, the column
    // shown to the user.
    const TColunaGrade municipio{QStringLiteral("MUNICIPIO_DOCUMENTO"),
                                 U("Município emissor"),
                                 Tipo::Catalogo,
                                 false,
                                 TCatalogoRPS::crMunicipios,
                                 QStringLiteral("DESCRICAO")};
    // CODIGO_AJUSTE has to stay first, because IncluirDocumentoClick opens column 0 for typing.
    // Captions must differ within the grid, as ColunaVisivel finds a column by its caption.
    AdicionarLinhaInteira(
        c,
        NovaGrade(
            c, TConjuntoRPS::DocumentosAjuste,
            {{QStringLiteral("CODIGO_AJUSTE"), QStringLiteral("Tipo de ajuste")},
             origem,
             {QStringLiteral("NUMERO_DOCUMENTO"), U("Número do documento")},
             {QStringLiteral("VALOR_APLICADO"), QStringLiteral("Valor aplicado"), Tipo::Moeda},
             {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("Total do documento"), Tipo::Moeda},
             {QStringLiteral("DESCRICAO_AJUSTE"), U("Descrição do ajuste")},
             {QStringLiteral("EMISSAO"), U("Emissão"), Tipo::Data},
             {QStringLiteral("COMPETENCIA"), U("Competência"), Tipo::Data},
             tipoChave,
             {QStringLiteral("DESCRICAO_CHAVE"), U("Descrição da chave")},
             {QStringLiteral("CHAVE_DFE"), QStringLiteral("Chave do DF-e")},
             municipio,
             {QStringLiteral("DESCRICAO_DOCUMENTO"), U("Descrição do documento")},
             {QStringLiteral("DOCUMENTO_FORNECEDOR"), QStringLiteral("CPF/CNPJ do fornecedor")},
             {QStringLiteral("NIF_FORNECEDOR"), QStringLiteral("NIF do fornecedor")},
             {QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("Nome do fornecedor")}}));
}

}  // namespace nfse
