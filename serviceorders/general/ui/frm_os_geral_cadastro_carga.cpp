// Loading the general order editor, its head and its tab rules.
#include "framework/session/store/usuario.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "platform/db/write_transaction.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "serviceorders/general/core/abas_ficha_os_geral.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/catalogos_os_geral.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro_objeto.h"
#include "serviceorders/general/ui/grade_edicao_os_geral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace serviceorders {

using platform::db::MemoryTable;

namespace {

// A null field gives an empty string, so an order that is still open shows a blank closing box.
// Other values are cut at the minute, as in 06/04/2026 10:15.
QString TextoData(const QVariant& v) {
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The first entry is a blank with key 0, which Selecionar uses as its fallback. The others carry
// the user's key as item data. Signals are blocked because clear and addItem move the current
// index, and slots connected to it would take that for a choice.
void PreencherUsuarios(QComboBox* combo, MemoryTable& usuarios) {
    const QSignalBlocker b(combo);
    combo->clear();
    combo->addItem(QString(), 0);
    const int chave = usuarios.FieldIndex(QStringLiteral("USU_IDUSUARIO"));
    const int apelido = usuarios.FieldIndex(QStringLiteral("USU_APELIDO"));
    for (int i = 0; i < usuarios.RecordCount(); ++i)
        combo->addItem(usuarios.ValueAt(i, apelido).toString(), usuarios.ValueAt(i, chave));
}

// A null value turns into 0 and so finds the blank entry. A key that is no longer in the list
// gives -1 from findData and also ends on the blank.
void Selecionar(QComboBox* combo, const QVariant& v) {
    const QSignalBlocker b(combo);
    const int i = combo->findData(v.toInt());
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

// Fills the form in dependency order: the draft, the catalogues, the row tables, the rules and
// grid hooks, then the combos and the display. Steps further down read what the earlier ones
// filled, so moving one up can make it work on empty tables.
void TfrmOSGeralCadastro::Carregar(int Codigo) {
    const QDateTime agora = Agora();
    // Stored orders have codes from 1 up. Zero or a negative number starts a new draft dated by
    // the form's clock, with the session user as attendant.
    if (Codigo < 1) {
        FOriginal = NovoRascunhoOSGeral(platform::base::DateTimeToTDateTime(agora));
        FOriginal.Atendente = framework::UsuarioSessao().Codigo();
    } else {
        LerOSGeral(FDefinicao, Codigo, FOriginal);
    }
    invoicing::CarregarListaClientes(ClientesCatalogo, false);
    CarregarListasOrdemServicoGeral(
        {UsuariosCatalogo, UnidadesCatalogo, ProdutosCatalogo, ServicosCatalogo, CartoesCatalogo,
         BancosCatalogo, VeiculosCatalogo},
        FDefinicao);
    CarregarCondicoesParcelamento(CondicoesParcelamento, FDefinicao);
    // The tables are filled from FOriginal for a new order as for a stored one, so the code below
    // needs no second case.
    CarregarCachesOSGeral(FOriginal,
                          {Cabecalho, DadosProdutos, DadosServicos, DadosObjetos, DadosDuplicatas,
                           DadosCartoes, DadosCheques, DadosDeslocamentos});
    // The selector writes its choice into ID_CLIENTE of the head. The first callback rereads the
    // customers, the second one reapplies the tab rules, which depend on the customer.
    SeletorCliente->ConfigurarCatalogo(
        &Cabecalho, QStringLiteral("ID_CLIENTE"), &ClientesCatalogo,
        [this](QObject*) { invoicing::CarregarListaClientes(ClientesCatalogo, false); },
        [this](QObject*) { CabecalhoAlterado(); });

    // The number kept here is what AtualizarAoAtivarAba compares later to decide whether the
    // product catalogues must be read again.
    FVersaoProdutos = products::VersaoCadastroProdutos();
    ConfigurarProdutos();

    const int ordem = FOriginal.Codigo;
    // The discount limit and the time are handed over as functions, so the rules can ask for them
    // when needed instead of working with values frozen at load.
    FRegras = std::make_unique<TRegrasFichaOSGeral>(
        ordem,
        [this] { return DescontoMaximoUsuario(framework::UsuarioSessao().Codigo(), FDefinicao); },
        [this] { return Agora(); });
    // Must come after the caches are filled, since it works from the rows already loaded.
    FRegras->DefinirUltimasChaves(DadosDuplicatas, DadosCartoes, DadosCheques);

    // The technician is read when a line is created, not now. Changing it on the head affects the
    // lines added afterwards, while existing lines keep theirs.
    const auto tecnico = [this] { return Cabecalho.Value(QStringLiteral("ID_TECNICO")).toInt(); };
    grdItens->NovaLinha = [this, tecnico] { FRegras->NovoProduto(DadosProdutos, tecnico()); };
    grdServicos->NovaLinha = [this, tecnico] { FRegras->NovoServico(DadosServicos, tecnico()); };
    grdDuplicatas->NovaLinha = [this] { FRegras->NovaDuplicata(DadosDuplicatas); };
    grdCartoes->NovaLinha = [this] { FRegras->NovoCartao(DadosCartoes); };
    grdCheques->NovaLinha = [this] { FRegras->NovoCheque(DadosCheques); };
    grdDeslocamentos->NovaLinha = [this] { FRegras->NovoDeslocamento(DadosDeslocamentos); };
    // These checks run before a row is posted, and an exception thrown by one stops the post. The
    // discount limit works this way: the cell accepts the value and Postar refuses the row.
    grdItens->AntesDeGravar = [this] { FRegras->ConferirProduto(DadosProdutos); };
    grdServicos->AntesDeGravar = [this] { TRegrasFichaOSGeral::ConferirServico(DadosServicos); };
    grdDuplicatas->AntesDeGravar = [this] {
        TRegrasFichaOSGeral::ConferirDuplicata(DadosDuplicatas);
    };
    grdDeslocamentos->AntesDeGravar = [this] { FRegras->ConferirDeslocamento(DadosDeslocamentos); };
    grdCheques->Modelo()->AoAlterar = nullptr;
    // The order matters: the chosen product first brings its unit and price, then the line is
    // calculated from them, and the action bar is refreshed last. A changed discount type also
    // renames the discount column.
    grdItens->Modelo()->AoAlterar = [this](const QString& campo) {
        if (campo == QStringLiteral("ID_PRODUTO"))
            ProdutoEscolhido(DadosProdutos, DadosProdutos.Value(campo).toInt());
        else if (campo == QStringLiteral("TIPO_DESCONTO"))
            TipoDescontoAlterado();
        RecalcularLinha(DadosProdutos, campo);
        AcoesItem->ItemAlterado();
    };
    grdServicos->Modelo()->AoAlterar = [this](const QString& campo) {
        if (campo == QStringLiteral("ID_PRODUTO"))
            ProdutoEscolhido(DadosServicos, DadosServicos.Value(campo).toInt());
        RecalcularLinha(DadosServicos, campo);
        AcoesServico->ItemAlterado();
    };
    // The discount type belongs to the row, so the column caption has to follow the row selected.
    grdItens->AoMudarLinha = [this] {
        TipoDescontoAlterado();
        AcoesItem->ItemAlterado();
    };
    grdServicos->AoMudarLinha = [this] { AcoesServico->ItemAlterado(); };

    const framework::TUsuario& u = framework::UsuarioSessao();
    // A master user may type prices whatever the price right says. Others need the right, and
    // without it the unit price of items and services is read-only.
    const bool alteraPreco = u.Master() || u.AlteraPrecoVenda();
    for (TGradeEdicaoOSGeral* g : {grdItens, grdServicos}) {
        const int c = g->Modelo()->IndiceColuna(QStringLiteral("VL_UNITARIO"));
        g->Modelo()->Coluna(c).SomenteLeitura = !alteraPreco;
    }

    PreencherUsuarios(cbTecnico, UsuariosCatalogo);
    PreencherUsuarios(cbAtendente, UsuariosCatalogo);
    {
        // The blank entry holds a null value here, not 0 as in the user combos, so ExibirCabecalho
        // selects it by its index instead of searching for a key.
        const QSignalBlocker b(cbParcelamento);
        cbParcelamento->clear();
        cbParcelamento->addItem(QString(), QVariant());
        const int chave = CondicoesParcelamento.FieldIndex(QStringLiteral("PRC_IDPARCELAMENTO"));
        const int desc = CondicoesParcelamento.FieldIndex(QStringLiteral("PRC_DESCRICAO"));
        for (int i = 0; i < CondicoesParcelamento.RecordCount(); ++i)
            cbParcelamento->addItem(CondicoesParcelamento.ValueAt(i, desc).toString(),
                                    CondicoesParcelamento.ValueAt(i, chave));
    }
    for (TGradeEdicaoOSGeral* g : {grdItens, grdServicos, grdObjetos, grdDuplicatas, grdCartoes,
                                   grdCheques, grdDeslocamentos})
        g->Recarregar();
    // Needs the combos already filled, because it selects their entries by key.
    ExibirCabecalho();
    DefinirTitulo(QString::fromUtf8("Ordem de Serviço"), Codigo > 0);
    if (Codigo > 0)
        lbCodigo->setText(QString::number(Codigo));
    AplicarAbas();
    AtualizarBotoesObjeto();
    AtualizarBotoesPagamento();
    pgOrdem->setCurrentWidget(tbsCabecalho);
}

// Each action bar works on its own table and catalogue, but both share one reload, because a
// single read fills the two catalogues. The items search has no restriction, while the services
// search is limited to services.
void TfrmOSGeralCadastro::ConfigurarProdutos() {
    AcoesItem->Configurar(
        &DadosProdutos, &ProdutosCatalogo, [this](QObject*) { RecarregarProdutos(); },
        [this](int c) { ProdutoDaBusca(*grdItens, DadosProdutos, c); },
        products::TTipoProdutoBusca::tpbSemRestricao);
    AcoesServico->Configurar(
        &DadosServicos, &ServicosCatalogo, [this](QObject*) { RecarregarProdutos(); },
        [this](int c) { ProdutoDaBusca(*grdServicos, DadosServicos, c); },
        products::TTipoProdutoBusca::tpbServico);
}

// While the flag is up ProdutoEscolhido returns at once, so a change notified during the reload
// can't replace a typed price with the registered one. The flag is lowered on failure too,
// otherwise later choices would stop bringing unit and price.
void TfrmOSGeralCadastro::RecarregarProdutos() {
    FAtualizandoProdutos = true;
    try {
        CarregarProdutosEServicos(ProdutosCatalogo, ServicosCatalogo, FDefinicao);
        // Stored only after a successful read. If the read throws, the old number remains and the
        // next activation tries again.
        FVersaoProdutos = products::VersaoCadastroProdutos();
    } catch (...) {
        FAtualizandoProdutos = false;
        throw;
    }
    FAtualizandoProdutos = false;
    grdItens->Recarregar();
    grdServicos->Recarregar();
}

// Brings the unit and price of a chosen product into the line and recalculates it. It is reached
// from the grids' cell changes and from ProdutoDaBusca.
void TfrmOSGeralCadastro::ProdutoEscolhido(MemoryTable& Tabela, int Codigo) {
    if (FAtualizandoProdutos)
        return;
    const bool itens = &Tabela == &DadosProdutos;
    // Only the table whose tab is in front is filled, so a change reaching the other table leaves
    // its unit and price alone.
    if (pgOrdem->currentWidget() != (itens ? tbsItens : tbsServicos))
        return;
    // A row in browse is not being edited, and a code of 0 or less means that no product was
    // chosen.
    if (Tabela.State() == MemoryTable::RowState::Browse || Codigo <= 0)
        return;
    QString unidade;
    platform::base::Currency preco;
    // When no unit and price are found the line stays as it was.
    if (!LerUnidadePrecoProduto(Codigo, unidade, preco, FDefinicao))
        return;
    // The search calls this method with a code that the row does not hold yet, so the product is
    // written here as well.
    Tabela.SetValue(QStringLiteral("ID_PRODUTO"), Codigo);
    Tabela.SetValue(QStringLiteral("ID_UNIDADE"), unidade);
    Tabela.SetValue(QStringLiteral("VL_UNITARIO"), QVariant::fromValue(preco));
    RecalcularLinha(Tabela, QStringLiteral("VL_UNITARIO"));
    (itens ? grdItens : grdServicos)->Modelo()->Recarregar();
}

void TfrmOSGeralCadastro::ProdutoDaBusca(TGradeEdicaoOSGeral& Grade, MemoryTable& Tabela,
                                         int Codigo) {
    // The search puts a posted line in edit; the bare row it appends to an empty grid gets
    // the grid's new-line values first, so that it is a whole line.
    if (Tabela.State() == MemoryTable::RowState::Browse && !Tabela.IsEmpty())
        Tabela.Edit();
    // A null quantity marks the bare row. A line created by the grid already has a quantity, so
    // its values are not reset when another product is searched for it.
    if (Tabela.State() != MemoryTable::RowState::Browse &&
        Tabela.Value(QStringLiteral("QUANTIDADE")).isNull() && Grade.NovaLinha)
        Grade.NovaLinha();
    ProdutoEscolhido(Tabela, Codigo);
    Grade.Recarregar();
}

// Only the five inputs of the calculation start it. Results such as VL_TOTAL are not in the list,
// so a change to one of them does not calculate again. Items are calculated without the discount
// limit check, which waits for the post, so a half-typed discount is not refused.
void TfrmOSGeralCadastro::RecalcularLinha(MemoryTable& Tabela, const QString& Campo) {
    static const QStringList kValores = {
        QStringLiteral("ID_PRODUTO"), QStringLiteral("QUANTIDADE"), QStringLiteral("VL_UNITARIO"),
        QStringLiteral("TIPO_DESCONTO"), QStringLiteral("TAXA_DESCONTO")};
    if (Tabela.State() == MemoryTable::RowState::Browse || !kValores.contains(Campo))
        return;
    if (&Tabela == &DadosProdutos)
        TRegrasFichaOSGeral::CalcularProduto(Tabela);
    else
        TRegrasFichaOSGeral::ConferirServico(Tabela);
}

// With type V, or with no items at all, the column shows an amount; otherwise it shows a rate.
void TfrmOSGeralCadastro::TipoDescontoAlterado() {
    const int c = grdItens->Modelo()->IndiceColuna(QStringLiteral("TAXA_DESCONTO"));
    const bool valor =
        DadosProdutos.Value(QStringLiteral("TIPO_DESCONTO")).toString() == QStringLiteral("V") ||
        DadosProdutos.IsEmpty();
    grdItens->Modelo()->Coluna(c).Titulo =
        valor ? QStringLiteral("Valor Desconto") : QStringLiteral("Taxa Desconto");
    // The title was changed directly in the column's description, so the view has to be told to
    // repaint it.
    emit grdItens->Modelo()->headerDataChanged(Qt::Horizontal, c, c);
}

// The flag is up while the editors are filled, marking these changes as display and not as typing.
// The combos are also filled with their signals blocked.
void TfrmOSGeralCadastro::ExibirCabecalho() {
    FExibindo = true;
    edEntrada->setDateTime(Cabecalho.Value(QStringLiteral("DT_ENTRADA")).toDateTime());
    edCadastro->setText(TextoData(Cabecalho.Value(QStringLiteral("DT_CADASTRO"))));
    edFechamento->setText(TextoData(Cabecalho.Value(QStringLiteral("DT_FECHAMENTO"))));
    Selecionar(cbTecnico, Cabecalho.Value(QStringLiteral("ID_TECNICO")));
    Selecionar(cbAtendente, Cabecalho.Value(QStringLiteral("ID_USUARIO")));
    {
        const QSignalBlocker b(cbParcelamento);
        const QVariant plano = Cabecalho.Value(QStringLiteral("ID_PARCELAMENTO"));
        // No plan goes straight to index 0. A plan missing from the list gives -1 and ends there
        // too.
        const int i = plano.toInt() > 0 ? cbParcelamento->findData(plano.toInt()) : 0;
        cbParcelamento->setCurrentIndex(i < 0 ? 0 : i);
    }
    NFS_APRAZO->setChecked(Cabecalho.Value(QStringLiteral("APRAZO")).toString() ==
                           QStringLiteral("S"));
    edObservacao->setPlainText(Cabecalho.Value(QStringLiteral("OBSERVACAO")).toString());
    SeletorCliente->AtualizarExibicao();
    FExibindo = false;
}

// Does nothing on a row already in edit or insert, so it can be called before each write.
void TfrmOSGeralCadastro::EditarCabecalho() {
    if (Cabecalho.State() == MemoryTable::RowState::Browse && !Cabecalho.IsEmpty())
        Cabecalho.Edit();
}

void TfrmOSGeralCadastro::CabecalhoAlterado() {
    AplicarAbas();
}

// The value goes into the head before AplicarAbas runs, because the tab rule reads the table and
// not the check box.
void TfrmOSGeralCadastro::APrazoAlterado() {
    EditarCabecalho();
    const bool aPrazo = NFS_APRAZO->isChecked();
    Cabecalho.SetValue(QStringLiteral("APRAZO"),
                       aPrazo ? QStringLiteral("S") : QStringLiteral("N"));
    // Leaving credit removes the installments and card rows but keeps the cheques. Both tables
    // must be open before they are touched.
    if (!aPrazo && Cabecalho.State() != MemoryTable::RowState::Browse && DadosDuplicatas.Active() &&
        DadosCartoes.Active()) {
        TRegrasFichaOSGeral::ExcluirDuplicatasECartoes(DadosDuplicatas, DadosCartoes);
        grdDuplicatas->Recarregar();
        grdCartoes->Recarregar();
    }
    AplicarAbas();
}

// The rule looks at customer, technician and APRAZO. Without a technician only the head tab shows;
// customer 5 with technician 3 gives five tabs, and APRAZO S gives all eight. The head tab is not
// touched here, so one tab remains in view.
void TfrmOSGeralCadastro::AplicarAbas() {
    const TAbasFichaOSGeral a =
        AbasFichaOSGeral(Cabecalho.Value(QStringLiteral("ID_CLIENTE")).toInt(),
                         Cabecalho.Value(QStringLiteral("ID_TECNICO")).toInt(),
                         Cabecalho.Value(QStringLiteral("APRAZO")).toString());
    const auto mostrar = [this](QWidget* aba, bool visivel) {
        pgOrdem->setTabVisible(pgOrdem->indexOf(aba), visivel);
    };
    mostrar(tbsObjetos, a.Objetos);
    mostrar(tbsItens, a.Itens);
    mostrar(tbsServicos, a.Servicos);
    mostrar(tbsDeslocamento, a.Deslocamento);
    mostrar(tbsCobranca, a.Cobranca);
    mostrar(tbsCartao, a.Cartao);
    mostrar(tbsCheque, a.Cheque);
}

void TfrmOSGeralCadastro::AbaMostrada(int Indice) {
    QWidget* aba = pgOrdem->widget(Indice);
    if (aba == tbsCobranca) {
        // The total is taken when the tab is shown, so lines changed on the other tabs since the
        // last visit count.
        const bool total =
            DuplicatasHabilitadas(TRegrasFichaOSGeral::TotalOrdem(DadosProdutos, DadosServicos));
        btnDuplicataGerar->setEnabled(total);
        btnDuplicataLimpar->setEnabled(total);
    } else if (aba == tbsCartao) {
        grdCartoes->Visao()->setFocus();
    } else if (aba == tbsCheque) {
        grdCheques->Visao()->setFocus();
    }
    AtualizarBotoesPagamento();
}

// Excluding needs a current row: a negative RecNo means that none is selected.
void TfrmOSGeralCadastro::AtualizarBotoesPagamento() {
    btnCobrancaExcluir->setEnabled(DadosDuplicatas.RecNo() >= 0 && !DadosDuplicatas.IsEmpty());
    btnCartaoExcluir->setEnabled(DadosCartoes.RecNo() >= 0 && !DadosCartoes.IsEmpty());
}

// Each refresh has its own catch, so a failure in the customers' list is shown as a message and
// the products are still checked.
void TfrmOSGeralCadastro::AtualizarAoAtivarAba() {
    if (FEditorObjeto)
        FEditorObjeto->AtualizarAoAtivarAba();
    try {
        if (SeletorCliente->ListaDesatualizada())
            SeletorCliente->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(mensagens_cadastro_os_geral::kFalhaClientes + platform::db::ErrorText(e));
    }
    // An equal version means that nothing is read, which keeps switching tabs cheap.
    if (products::VersaoCadastroProdutos() != FVersaoProdutos) {
        try {
            RecarregarProdutos();
        } catch (const std::exception& e) {
            ExibirMensagem(mensagens_cadastro_os_geral::kFalhaProdutos +
                           platform::db::ErrorText(e));
        }
    }
}

// While the object form is open it stands in for this one as the active editor.
framework::TfrmBasicaCadastroAba* TfrmOSGeralCadastro::EditorAtivo() {
    return FEditorObjeto ? FEditorObjeto : framework::TfrmBasicaCadastroAba::EditorAtivo();
}

}  // namespace serviceorders
