/*
 * Builds the page tree of the CT-e editor and binds its parts to their data. Header fields go
 * through TConstrutor, which enters them in FEditores; the lists get grids from CriarGrade, one
 * per group of the draft; the paper-note grid is put together here on the draft's table. The
 * draft, the issuer and the states have to be loaded first, because grids, fixed texts and state
 * boxes read them during the build. Once the editors exist, the last steps bring in what depends
 * on loaded data: the CFOPs, the cities of each state field and the model.
 */
#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/editor/ui/frm_cte_cadastro_construtor.h"

// The pages of the CT-e editor and the binding of each header field to its editor.
#include "transport/cte/editor/store/rascunho_cte.h"
#include "transport/shared/telas/ui/layout_telas_transporte.h"

#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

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
#include <QVBoxLayout>

namespace transport {

using platform::base::Currency;
using platform::db::MemoryTable;

using construtor_cte::U;

// Pages appear in the order of the Pagina calls, and the Tab key follows the order in which
// widgets are created, so moving a block changes both. Widgets that other methods need are kept in
// members or reached by column through Editor; the remaining ones are locals owned by their parent
// widgets.
void TfrmCTeCadastro::MontarTela() {
    TConstrutor k(*this);
    using C = TConstrutor::TTipoCampo;
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->setContentsMargins(4, 4, 4, 4);
    pgPrincipal = new QTabWidget(tbsDados);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    raiz->addWidget(pgPrincipal);
    // The paper-note editor takes the whole tab while it is open.
    FPainelNota = PainelEditor(this, QStringLiteral("pnEditorNota"));
    // The panel goes right below pnCorpo with stretch 1. If pnCorpo were not in the layout,
    // indexOf would give -1 and the panel would land at position 0; if the form's layout were not
    // a QVBoxLayout, it would not be placed at all.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(l->indexOf(pnCorpo) + 1, FPainelNota, 1);

    // Cabeçalho.
    auto* cabecalho = k.Pagina(pgPrincipal, U("Cabeçalho"));
    pgCabecalho = TConstrutor::Abas(cabecalho, "pgCabecalho");

    tbsDadosCTe = k.Pagina(pgCabecalho, QStringLiteral("Dados CT-e"));
    // vd is the page's column, wd the widget that holds the fields and gd its grid. Fields go into
    // wd and gd; the groups and tabs further down are added to vd.
    auto [vd, wd, gd] = TConstrutor::Topo(tbsDadosCTe);
    // Column 0 or 2 is the caption's; the editor lands one to its right. The asterisk is just part
    // of the caption: nothing in the builder enforces a required field.
    QLineEdit* serie = k.Texto(wd, gd, 0, 0, U("*Série"), "ID_CTE_SERIE", 3);
    QLineEdit* numero = k.Texto(wd, gd, 0, 2, U("*Número"), "ID_CTE", 9);
    // The list window numbers the CT-e; the tab only shows it.
    serie->setReadOnly(true);
    numero->setReadOnly(true);
    k.DataHora(wd, gd, 1, 0, U("*Data Emissão"), "DT_HORA_EMISSAO");
    // Made without items, so it can show no operation until the CFOPs are brought in at the end of
    // this method.
    k.Lista(wd, gd, 1, 2, U("*CFOP - Natureza da Operação"), "ID_CFOP");
    // ID_MODELO gets an editor and an entry in FEditores like any other coded field, but box and
    // caption are hidden. Hidden widgets take no room, so in row 2 only ID_MODAL shows.
    QComboBox* modelo = k.Codificado(wd, gd, 2, 0, "ID_MODELO");
    modelo->hide();
    // The caption is found by its column, which works because Codificado has just registered it.
    Rotulo(QStringLiteral("ID_MODELO"))->hide();
    // An entry gives kind, row, column, caption and header column: {C::Codificado, 3, 2, nullptr,
    // ...} puts the caption in row 3, column 2 and the box in column 3.
    k.Campos(wd, gd,
             {{C::Codificado, 2, 2, nullptr, "ID_MODAL"},
              {C::Codificado, 3, 0, nullptr, "ID_TIPO_SERVICO"},
              {C::Codificado, 3, 2, nullptr, "ID_FINALIDADE_EMISSAO"},
              {C::Codificado, 4, 0, nullptr, "ID_FORMA_EMISSAO"},
              {C::Codificado, 4, 2, nullptr, "ID_FORMA_PAGAMENTO"}});
    // Checked stores 0 and unchecked stores 1. A stored 0 therefore shows as checked, and a null
    // or any other value as unchecked; swapping the two arguments would invert the meaning of
    // stored rows.
    k.Marca(wd, gd, 5, 0, QStringLiteral("CT-e Globalizado"), "ID_GLOBALIZADO", 0, 1);
    k.Local(tbsDadosCTe, vd, U("Local de Emissão da CT-e"), "ID_UF_EMISSAO",
            "ID_IBGE_CIDADE_EMISSAO");
    k.Local(tbsDadosCTe, vd, U("Local de início da prestação"), "ID_UF_INICIO_PRESTACAO",
            "ID_IBGE_CIDADE_INICIO_PRESTACAO");
    k.Local(tbsDadosCTe, vd, U("Local do término da prestação"), "ID_UF_TERMINO_PRESTACAO",
            "ID_IBGE_CIDADE_TERMINO_PRESTACA");
    pgReferencias = new QTabWidget(tbsDadosCTe);
    pgReferencias->setObjectName(QStringLiteral("pgReferencias"));
    vd->addWidget(pgReferencias);
    tbsComplementar = k.Pagina(pgReferencias, QStringLiteral("CT-e Complementar"));
    {
        auto* g = TConstrutor::Grade(tbsComplementar);
        // The key has 44 characters. A span of 2 covers columns 1 and 2 and leaves column 3 for
        // the search button of the same row.
        k.Texto(tbsComplementar, g, 0, 0, QStringLiteral("Chave do CT-e a ser complementado"),
                "CHAVE_CTE_COMPLEMENTAR", 44, 2);
        btProcurarComplementar = k.Procurar(tbsComplementar, g, 0, 3, "CHAVE_CTE_COMPLEMENTAR");
    }
    tbsAnulacao = k.Pagina(pgReferencias, U("CT-e Anulação"));
    {
        auto* g = TConstrutor::Grade(tbsAnulacao);
        k.Texto(tbsAnulacao, g, 0, 0, QStringLiteral("Chave do CT-e a ser anulado"),
                "CHAVE_CTE_ANULACAO", 44, 2);
        btProcurarAnulacao = k.Procurar(tbsAnulacao, g, 0, 3, "CHAVE_CTE_ANULACAO");
        k.Data(tbsAnulacao, g, 1, 0,
               U("*Data Emissão da declaração do Tomador não contribuinte do ICMS"),
               "CHAVE_CTE_ANULACAO_DATA_EMISSAO");
    }
    // The stretch takes the leftover height, so the groups stay together at the top instead of
    // spreading over the page.
    vd->addStretch(1);
    // Coming back to this page puts the focus on the CFOP list. A tab widget also emits
    // currentChanged when its first page is added; connecting after that keeps the build itself
    // from moving the focus.
    connect(pgCabecalho, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgCabecalho->widget(i) == tbsDadosCTe)
            if (QWidget* w = Editor(QStringLiteral("ID_CFOP")))
                w->setFocus();
    });

    auto* complementares = k.Pagina(pgCabecalho, QStringLiteral("Dados Complementares"));
    {
        auto [v, w, g] = TConstrutor::Topo(complementares);
        k.Campos(w, g,
                 {{C::Texto, 0, 0, "Caracteristica adicional do transporte", "CARAC_AD_TRANS", 15},
                  {C::Texto, 0, 2, "Caracteristica adicional do serviço", "CARAC_AD_SERV", 30}});
        // Being read-only, the field is skipped by Texto's commit handler, so this tab shows the
        // column but the editor does not write it.
        k.Texto(w, g, 1, 0, U("Funcionário emissor do CT-e"), "FUNCIO_EMISSOR_CTE", 60)
            ->setReadOnly(true);
        k.Local(complementares, v, U("Local de Origem para Cálculo do Frete"),
                "ID_UF_MUN_ORIGEM_CALC_FRETE", "ID_IBGE_MUN_ORIGEM_CALC_FRETE");
        k.Local(complementares, v, U("Local do Término para Cálculo do Frete"),
                "ID_UF_MUN_DESTINO_CALC_FRETE", "ID_IBGE_MUN_DESTINO_CALC_FRETE");
        pgComplementares = new QTabWidget(complementares);
        pgComplementares->setObjectName(QStringLiteral("pgComplementares"));
        v->addWidget(pgComplementares);
        auto* fluxo = k.Pagina(pgComplementares, U("Previsão de Fluxo da Carga"));
        auto* gf = TConstrutor::Grade(fluxo);
        k.Texto(fluxo, gf, 0, 0, U("Código da rota de entrega"), "FLUXO_CODIGO_ROTA", 10);
        // Spans all four columns because it explains the codes in the row below, Origem as well as
        // Destino.
        gf->addWidget(
            new QLabel(U("Sigla ou código interno da Filial/Porto/Estação/Aeroporto"), fluxo), 1, 0,
            1, 4);
        k.Texto(fluxo, gf, 2, 0, QStringLiteral("Origem"), "FLUXO_ORIGEM", 60);
        k.Texto(fluxo, gf, 2, 2, QStringLiteral("Destino"), "FLUXO_DESTINO", 60);
        gf->addWidget(new QLabel(QStringLiteral("Passagens"), fluxo), 3, 0);
        // The passages are a list group of the draft and not header columns, so they get a grid
        // from CriarGrade instead of an editor from k.
        grdPassagens = CriarGrade(fluxo, TGrupoEdicaoCTe::gePassagens);
        gf->addWidget(grdPassagens, 4, 0, 1, 4);
        auto* entrega = k.Pagina(pgComplementares, U("Previsão de Entrega"));
        auto* ge = TConstrutor::Grade(entrega);
        // The dates have their own editors, while the hours are plain text of up to 8 characters,
        // enough for 12:30:00. They have no mask, so what is typed is what is stored.
        k.Campos(entrega, ge,
                 {{C::Codificado, 0, 0, nullptr, "ID_ENTREGA_TIPO_DATA"},
                  {C::Data, 1, 0, "*Data", "ENTREGA_DATA_INICIO"},
                  {C::Data, 1, 2, "*Fim", "ENTREGA_DATA_FINAL"},
                  {C::Codificado, 2, 0, nullptr, "ID_ENTREGA_TIPO_HORA"},
                  {C::Texto, 3, 0, "*Hora", "ENTREGA_HORA_INICIO", 8},
                  {C::Texto, 3, 2, "*Fim", "ENTREGA_HORA_FINAL", 8}});
        // Rows 0 to 3 are in use; stretching the first free row keeps them at the top.
        ge->setRowStretch(4, 1);
        v->addStretch(1);
    }

    auto* retirada = k.Pagina(pgCabecalho, QStringLiteral("Dados da Retirada"));
    {
        auto* g = TConstrutor::Grade(retirada);
        k.SimNao(retirada, g, 0, 0,
                 U("*Recebedor retira no Aeroporto, Filial, Porto ou Estação de Destino ?"),
                 "RECEBEDOR_RETIRA");
        // A span of 3 fills columns 1 to 3, the whole width beside the caption.
        k.Texto(retirada, g, 1, 0, QStringLiteral("Detalhes"), "RECEBEDOR_DETALHES", 160, 3);
        g->setRowStretch(2, 1);
    }

    // Emitente.
    auto* emitente = k.Pagina(pgPrincipal, QStringLiteral("Emitente"));
    {
        auto* g = TConstrutor::Grade(emitente);
        // The issuer does not belong to the header row, so these are plain read-only editors
        // outside FEditores. Their text is copied from FEmitente once, here, and a later change of
        // FEmitente would not show.
        const auto fixo = [&](int l, const QString& rotulo, const QString& texto,
                              const char* nome) {
            g->addWidget(new QLabel(rotulo, emitente), l, 0);
            auto* e = new QLineEdit(texto, emitente);
            e->setObjectName(QString::fromLatin1(nome));
            e->setReadOnly(true);
            g->addWidget(e, l, 1, 1, 3);
            return e;
        };
        edEmitenteRazao =
            fixo(0, U("*Razão Social/Nome"), FEmitente.RazaoSocial, "edEmitenteRazao");
        edEmitenteFantasia =
            fixo(1, QStringLiteral("*Nome Fantasia"), FEmitente.NomeFantasia, "edEmitenteFantasia");
        edEmitenteCNPJ = fixo(2, QStringLiteral("*CNPJ"), FEmitente.CNPJ, "edEmitenteCNPJ");
        edEmitenteCNPJ->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        // Set again now that the mask is in place, so that Qt puts the digits between its
        // separators: 12345678000195 shows as 12.345.678/0001-95.
        edEmitenteCNPJ->setText(FEmitente.CNPJ);
        edEmitenteIE =
            fixo(3, U("*Incrição Estadual"), FEmitente.InscricaoEstadual, "edEmitenteIE");
        g->setRowStretch(4, 1);
    }

    // Remetente, with the documents it sends.
    auto* remetente = k.Pagina(pgPrincipal, QStringLiteral("Remetente"));
    {
        auto [v, w, g] = TConstrutor::Topo(remetente);
        k.Codificado(w, g, 0, 0, "ID_REMETENTE_TIPO");
        SeletorRemetente = k.Seletor(w, g, 1, 0, QStringLiteral("*Remetente"), "ID_REMETENTE");
        pgDocumentos = new QTabWidget(remetente);
        pgDocumentos->setObjectName(QStringLiteral("pgDocumentos"));
        // Stretch 1 gives the document tabs the height that the sender's fields leave free.
        v->addWidget(pgDocumentos, 1);
        tbsNotaFiscal = k.Pagina(pgDocumentos, QStringLiteral("Nota Fiscal"));
        auto* vn = new QVBoxLayout(tbsNotaFiscal);
        // Taken by reference, so that the grid works on the draft's own rows; a copy would not
        // follow the notes added, changed or deleted there.
        MemoryTable& notas = FRascunho->Grupo(TGrupoEdicaoCTe::geNotas);
        grdNotas = new platform::ui::TGradeDados(notas, tbsNotaFiscal);
        grdNotas->setObjectName(QStringLiteral("grdNotas"));
        grdNotas->ExibirLinhaFiltro(false);
        // Installed on the inner table view and not on the grid around it, because key events go
        // to the widget that has the focus.
        grdNotas->Visao()->installEventFilter(this);
        // The seven bound columns have the indices 0 to 6. The eighth has no field or title and
        // gets index 7, the value of excluir below; adding or removing a column means changing
        // that number too.
        grdNotas->DefinirColunas({{"SERIE", U("Série*"), 60},
                                  {"NUMERO", U("Número*"), 90},
                                  {"DT_EMISSAO", U("Data Emissão*"), 100},
                                  {"ID_CFOP", QStringLiteral("CFOP*"), 70},
                                  {"ID_MODELO", QStringLiteral("Modelo*"), 70},
                                  {"VL_PRODUTOS", QStringLiteral("Valor do Produtos*"), 120},
                                  {"VL_NF", QStringLiteral("Valor da Nota*"), 120},
                                  {QString(), QString(), 70}});
        // The last column: the delete button of the note of its row.
        const int excluir = 7;
        // A view does not take ownership of its delegate; giving the view as parent makes the
        // delegate go away with it.
        grdNotas->Visao()->setItemDelegateForColumn(excluir,
                                                    new TDelegadoExcluirCTe(grdNotas->Visao()));
        // ExcluirNotaPapel takes no row and works on the current note; the mouse press has already
        // made the clicked cell current when clicked arrives. Clicks in columns 0 to 6 do nothing
        // here. excluir needs no capture because it is a constant.
        connect(grdNotas->Visao(), &QTableView::clicked, this, [this](const QModelIndex& i) {
            if (i.column() == excluir)
                ExcluirNotaPapel();
        });
        vn->addWidget(grdNotas, 1);
        // The paper-note editor, a failure to open it shown as an error.
        const auto abrirNota = [this](bool incluindo) {
            // This runs inside a signal handler, and an exception must not travel out of it into
            // Qt's event loop, so it ends here as a message.
            try {
                AbrirEditorNota(incluindo);
            } catch (const std::exception& e) {
                framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        };
        // The helper is captured by value because the local is gone by the time the signal
        // arrives. A double click opens the current note; the button below passes true and starts
        // a new one.
        connect(grdNotas, &platform::ui::TGradeDados::duploClique, this,
                [abrirNota] { abrirNota(false); });
        btAdicionarNota = TConstrutor::Botao(
            tbsNotaFiscal, QStringLiteral("Adicionar"), "btAdicionarNota",
            QStringLiteral("Inclui o registro informado no conhecimento de transporte."));
        connect(btAdicionarNota, &QPushButton::clicked, this, [abrirNota] { abrirNota(true); });
        auto* barra = new QHBoxLayout;
        barra->addWidget(btAdicionarNota);
        barra->addStretch(1);
        vn->addLayout(barra);
        // Kept in a member so that the form can tell whether this page is the one in view, the
        // condition for taking dropped files.
        tbsNotaFiscalEletronica = k.Pagina(pgDocumentos, U("Nota Fiscal Eletrônica"));
        auto* ve = new QVBoxLayout(tbsNotaFiscalEletronica);
        grdNFe = CriarGrade(tbsNotaFiscalEletronica, TGrupoEdicaoCTe::geNFe);
        ve->addWidget(grdNFe, 1);
        auto* be = new QHBoxLayout;
        btImportarCSV = TConstrutor::Botao(
            tbsNotaFiscalEletronica, QStringLiteral("Importar CSV"), "btImportarCSV",
            QStringLiteral("Seleciona um arquivo CSV para importar as chaves das notas."));
        btLimparNotas = TConstrutor::Botao(
            tbsNotaFiscalEletronica, QStringLiteral("Limpar notas"), "btLimparNotas",
            QStringLiteral("Remove as notas da lista do conhecimento de transporte."));
        connect(btImportarCSV, &QPushButton::clicked, this, [this] { btImportarCSVClick(); });
        connect(btLimparNotas, &QPushButton::clicked, this, [this] { btLimparNotasClick(); });
        be->addWidget(btImportarCSV);
        be->addWidget(btLimparNotas);
        be->addStretch(1);
        ve->addLayout(be);
    }

    // Tomador/Expedidor/Recebedor/Destinatário.
    auto* partes = k.Pagina(pgPrincipal, U("Tomador/Expedidor/Recebedor/Destinatário"));
    {
        auto [v, w, g] = TConstrutor::Topo(partes);
        // The parties follow one pattern: the type box in an even row and its selector in the
        // next, from 0 and 1 for the service taker to 6 and 7 for the recipient. Row 8 asks about
        // a different delivery place.
        k.Codificado(w, g, 0, 0, "ID_TOMADOR_TIPO");
        SeletorTomador =
            k.Seletor(w, g, 1, 0, QStringLiteral("*Tomador ( Outros )"), "ID_TOMADOR_OUTROS");
        k.Codificado(w, g, 2, 0, "ID_EXPEDIDOR_TIPO");
        SeletorExpedidor = k.Seletor(w, g, 3, 0, QStringLiteral("Expedidor"), "ID_EXPEDIDOR");
        k.Codificado(w, g, 4, 0, "ID_RECEBEDOR_TIPO");
        SeletorRecebedor = k.Seletor(w, g, 5, 0, QStringLiteral("Recebedor"), "ID_RECEBEDOR");
        k.Codificado(w, g, 6, 0, "ID_DESTINATARIO_TIPO");
        SeletorDestinatario = k.Seletor(w, g, 7, 0, U("Destinatário"), "ID_DESTINATARIO");
        k.SimNao(w, g, 8, 0, U("*Local de entrega diferente do endereço do destinatário:"),
                 "ENTREGA_DESTINATARIO_OUTRO");
        grpEntregaOutro = new QGroupBox(QStringLiteral("Detalhes"), partes);
        grpEntregaOutro->setObjectName(QStringLiteral("grpEntregaOutro"));
        auto* gd = TConstrutor::Grade(grpEntregaOutro);
        // This flag stores the letters S and N, not 0 and 1, and the document mask below depends
        // on "S". The box covers columns 0 and 1 and leaves 2 and 3 of the row for the document.
        k.Marca(grpEntregaOutro, gd, 0, 0, U("Pessoa Jurídica"), "ENTREGA_OUTRO_TIPO_JURIDICA",
                QStringLiteral("S"), QStringLiteral("N"));
        // Starts with the CPF mask. Because a mask is set, the commit drops the punctuation:
        // "123.456.789-09" is written as "12345678909".
        QLineEdit* documento =
            k.Texto(grpEntregaOutro, gd, 0, 2, QStringLiteral("CPF/CNPJ"), "ENTREGA_OUTRO_CPFCNPJ",
                    18, 1, QStringLiteral("999.999.999-99;_"));
        k.Campos(grpEntregaOutro, gd,
                 {{C::Texto, 1, 0, "Razão Social/Nome", "ENTREGA_OUTRO_RAZAOSOCIAL", 60},
                  {C::Texto, 1, 2, "Logradouro", "ENTREGA_OUTRO_LOGRADOURO", 60},
                  {C::Texto, 2, 0, "Número", "ENTREGA_OUTRO_NUMERO", 60},
                  {C::Texto, 2, 2, "Complemento", "ENTREGA_OUTRO_COMPLEMENTO", 60},
                  {C::Texto, 3, 0, "Bairro", "ENTREGA_OUTRO_BAIRRO", 60}});
        // State and city are made one by one instead of with Local, because they share this
        // group's grid, on rows 3 and 4, with the rest of the address.
        k.Estado(grpEntregaOutro, gd, 3, 2, QStringLiteral("UF"), "ENTREGA_OUTROUF");
        platform::ui::CompletarSemAcentos(
            *k.Lista(grpEntregaOutro, gd, 4, 0, U("Município"), "ENTREGA_OUTRO_CIDADE_IBGE"));
        v->addWidget(grpEntregaOutro);
        v->addStretch(1);
        // The mask follows "Pessoa Jurídica".
        const TEditorCampo anterior = FEditores.value(QStringLiteral("ENTREGA_OUTRO_CPFCNPJ"));
        // anterior is a copy of the entry taken before its closure is replaced; calling through
        // FEditores instead would make the new closure call itself. The mask has to be set before
        // the text is shown, since the text is laid out by the mask in force: 14 digits under the
        // CPF mask would lose the last 3. Anything but "S", null included, gets the CPF mask.
        FEditores[QStringLiteral("ENTREGA_OUTRO_CPFCNPJ")].Exibir = [this, documento, anterior] {
            const bool juridica =
                Valor(QStringLiteral("ENTREGA_OUTRO_TIPO_JURIDICA")).toString().trimmed() ==
                QLatin1String("S");
            const QString mascara = juridica ? QStringLiteral("99.999.999/9999-99;_")
                                             : QStringLiteral("999.999.999-99;_");
            // The mask is set only when it differs, as setInputMask also reworks the text in the
            // editor; the blocked signals keep that from looking like input.
            if (documento->inputMask() != mascara) {
                const QSignalBlocker b(documento);
                documento->setInputMask(mascara);
            }
            anterior.Exibir();
        };
    }

    // Serviços e Impostos.
    auto* servicos = k.Pagina(pgPrincipal, U("Serviços e Impostos"));
    {
        auto [v, w, g] = TConstrutor::Topo(servicos);
        k.Campos(
            w, g,
            {{C::Moeda, 0, 0, "*Valor Tota da Prestação do Serviço", "VL_TOTAL_PRETACAO_SERVICO"},
             {C::Moeda, 0, 2, "*Valor a Receber", "VL_TOTAL_A_RECEBER"},
             {C::Moeda, 1, 0, "*Valor Total dos Tributos¹", "VL_TOTAL_TRIBUTOS"}});
        // Explains the ¹ in the caption to its left and uses the free columns 2 and 3 of that row.
        g->addWidget(new QLabel(U("¹ Valor aproximado total de tributos federais, estaduais\ne "
                                  "Munincipais conforme disposto na Lei nº 12.741/12."),
                                w),
                     1, 2, 1, 2);
        // These two fields have a panel and grid of their own, held in a member, so that they can
        // be shown or hidden together without leaving a gap in the grid above.
        pnServicoOS = new QWidget(servicos);
        pnServicoOS->setObjectName(QStringLiteral("pnServicoOS"));
        auto* go = TConstrutor::Grade(pnServicoOS);
        // The quantity is still a money editor, only without decimals, so the row receives a
        // Currency and a negative entry is refused.
        k.Campos(
            pnServicoOS, go,
            {{C::Texto, 0, 0, "Descrição do Serviço Prestado", "OS_SERV_DESCRICAO", 30},
             {C::Quantidade, 0, 2, "Quantidade de Passageiros ou Volumes", "OS_SERV_QUANTIDADE"}});
        v->addWidget(pnServicoOS);
        auto* icms = new QGroupBox(QStringLiteral("ICMS"), servicos);
        auto* gi = TConstrutor::Grade(icms);
        // The percentage and the rate use the money editor as well, so they follow the same rules:
        // two decimals, no negative values, and unreadable text turned into the default value.
        k.Campos(icms, gi,
                 {{C::Codificado, 0, 0, nullptr, "ID_SITUACAO_TRIBUTARIA"},
                  {C::Moeda, 1, 0, "Percentual da Redução da BC", "VL_PERC_REDUCAO_BC"},
                  {C::Moeda, 1, 2, "Valor do Crédito Outorgado/Presumido", "VL_CRED_ICMS_OUT_PRES"},
                  {C::Moeda, 2, 0, "*Valor da BC do ICMS", "VL_BC_ICMS"},
                  {C::Moeda, 2, 2, "*Alíquota do ICMS", "VL_ALIQUOTA_ICMS"},
                  {C::Moeda, 3, 0, "*Valor do ICMS", "VL_ICMS"}});
        k.Memo(icms, gi, 4, 0, U("Informaçõe adicionais de interesse do Fisco"),
               "INF_ADIC_INT_FISCO");
        v->addWidget(icms);
        v->addWidget(new QLabel(U("Componentes da Prestação"), servicos));
        grdComponentes = CriarGrade(servicos, TGrupoEdicaoCTe::geComponentes);
        v->addWidget(grdComponentes);
        v->addStretch(1);
    }

    // The tax reform (IBS/CBS).
    auto* reforma = k.Pagina(pgPrincipal, U("Reforma Tributária"));
    {
        auto* g = TConstrutor::Grade(reforma);
        // The one header column on this page, made without items like the CFOP list. The span of 3
        // leaves room for long classification texts.
        QComboBox* classe =
            k.Lista(reforma, g, 0, 0, U("Classificação Tributária (IBS/CBS)"), "RTC_CCLASSTRIB", 3);
        classe->installEventFilter(this);
        g->addWidget(new QLabel(QStringLiteral("PIS proprio (nao retencao)"), reforma), 1, 0);
        // This editor and the Cofins one are not entered in FEditores, so nothing built here
        // writes them to the header row or refreshes them from it; the members are the way to
        // reach their text.
        edPisProprio = new QLineEdit(reforma);
        edPisProprio->setObjectName(QStringLiteral("edPisProprio"));
        g->addWidget(edPisProprio, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Cofins propria (nao retencao)"), reforma), 1, 2);
        edCofinsProprio = new QLineEdit(reforma);
        edCofinsProprio->setObjectName(QStringLiteral("edCofinsProprio"));
        g->addWidget(edCofinsProprio, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Informe os debitos proprios ou zero."), reforma), 2,
                     0, 1, 3);
        btCalcularRTC = new QPushButton(QStringLiteral("Calcular e visualizar RTC"), reforma);
        btCalcularRTC->setObjectName(QStringLiteral("btCalcularRTC"));
        g->addWidget(btCalcularRTC, 2, 3);
        connect(btCalcularRTC, &QPushButton::clicked, this, [this] { btCalcularRTCClick(); });
        g->setRowStretch(3, 1);
    }

    // CTe - Normal.
    auto* normal = k.Pagina(pgPrincipal, QStringLiteral("CTe - Normal"));
    {
        pgNormal = TConstrutor::Abas(normal, "pgNormal");
        auto* carga = k.Pagina(pgNormal, QStringLiteral("Inf. da Carga"));
        auto [vc2, wc, gc] = TConstrutor::Topo(carga);
        k.Campos(
            wc, gc,
            {{C::Moeda, 0, 0, "Valor da Carga", "VL_CARGA"},
             {C::Texto, 0, 2, "Produto Predominante", "PRODUTO_PREDOMINANTE", 60},
             {C::Texto, 1, 0, "Outras Características do Produto", "PRODUTO_OUTRAS_CARACT", 30}});
        vc2->addWidget(new QLabel(QStringLiteral("*Quantidades da Carga"), carga));
        grdQuantidades = CriarGrade(carga, TGrupoEdicaoCTe::geQuantidades);
        // The quantities take the height left by the cargo fields above them.
        vc2->addWidget(grdQuantidades, 1);
        auto* seguro = k.Pagina(pgNormal, QStringLiteral("Inf. do Seguro"));
        auto* vsg = new QVBoxLayout(seguro);
        vsg->addWidget(new QLabel(QStringLiteral("Seguros"), seguro));
        grdSeguros = CriarGrade(seguro, TGrupoEdicaoCTe::geSeguros);
        vsg->addWidget(grdSeguros, 1);
        tbsSubstituicao = k.Pagina(pgNormal, U("Ct-e de Substituição"));
        {
            auto [vs, ws, gs] = TConstrutor::Topo(tbsSubstituicao);
            k.Texto(ws, gs, 0, 0, U("Chave de acesso do CT-e a ser substituído ( Original )"),
                    "CHAVE_CTE_SUBSTITUICAO", 44, 2);
            // The search buttons all end in ProcurarReferencia and are told apart by the column
            // given here, so it must be the column of the key editor beside the button.
            btProcurarSubstituicao = k.Procurar(ws, gs, 0, 3, "CHAVE_CTE_SUBSTITUICAO");
            auto* contribuinte =
                new QGroupBox(U("Tomador é contribuinte do ICMS"), tbsSubstituicao);
            auto* gct = TConstrutor::Grade(contribuinte);
            // These keys have no search button, so their editors cover columns 1 to 3. The key in
            // the next group keeps a span of 2 to leave column 3 for its button.
            k.Campos(contribuinte, gct,
                     {{C::Texto, 0, 0, "Chave de acesso do CT-e emitido pelo Tomador",
                       "CHAVE_CTE_SUBSTITUICAO_EMITIDO", 44, 3},
                      {C::Texto, 1, 0, "Chave de acesso da NF-e emitida pelo Tomador",
                       "CHAVE_CTE_SUBSTITUICAO_NFE", 44, 3}});
            vs->addWidget(contribuinte);
            auto* naoContribuinte =
                new QGroupBox(U("Tomador não é contribuinte do ICMS"), tbsSubstituicao);
            auto* gnc = TConstrutor::Grade(naoContribuinte);
            k.Texto(naoContribuinte, gnc, 0, 0, U("Chave de acesso do CT-e de Anulação"),
                    "CHAVE_CTE_SUBSTITUICAO_ANULADO", 44, 2);
            btProcurarSubstituicaoAnulado =
                k.Procurar(naoContribuinte, gnc, 0, 3, "CHAVE_CTE_SUBSTITUICAO_ANULADO");
            vs->addWidget(naoContribuinte);
            vs->addStretch(1);
        }
        tbsSubcontratacao = k.Pagina(pgNormal, U("Ct-e Subcontratação"));
        {
            auto* vs = new QVBoxLayout(tbsSubcontratacao);
            auto* grupo = new QGroupBox(QStringLiteral("Informe os dados do CT-e anterior"),
                                        tbsSubcontratacao);
            auto* gs = TConstrutor::Grade(grupo);
            // The mask is the last value of an entry, so the CNPJ line also has to state the
            // length 18 and the span 1 before it. The 18 shown positions are stored as 14
            // characters, without dots, slash and dash.
            k.Campos(
                grupo, gs,
                {{C::Texto, 0, 0, "Chave do CT-e", "SUBCONTRATACAO_CHAVE", 44, 3},
                 {C::Texto, 1, 0, "CNPJ", "SUBCONTRATACAO_CNPJ", 18, 1, "99.999.999/9999-99;_"},
                 {C::Texto, 1, 2, "Inscrição Estadual", "SUBCONTRATACAO_IE", 20},
                 {C::Texto, 2, 0, "Razão Social", "SUBCONTRATACAO_RAZAOSOCIAL", 60}});
            k.Estado(grupo, gs, 2, 2, QStringLiteral("UF"), "SUBCONTRATACAO_UF");
            vs->addWidget(grupo);
            vs->addStretch(1);
        }
    }

    // Rodoviário.
    auto* rodoviario = k.Pagina(pgPrincipal, U("Rodoviário"));
    {
        pgRodoviario = TConstrutor::Abas(rodoviario, "pgRodoviario");
        auto* gerais = k.Pagina(pgRodoviario, QStringLiteral("Gerais"));
        auto [vg, wg, gg] = TConstrutor::Topo(gerais);
        k.Texto(wg, gg, 0, 0, QStringLiteral("RNTRC *"), "RNTRC", 20);
        // On this page the maximum of 10 is only announced in the caption: CriarGrade is given the
        // group and no limit.
        vg->addWidget(new QLabel(U("Ordens de Coleta Associadas ( 10 no máximo )"), gerais));
        grdOrdensColeta = CriarGrade(gerais, TGrupoEdicaoCTe::geOrdensColeta);
        // Both grids of the page have stretch 1, so collection orders and seals share the free
        // height equally.
        vg->addWidget(grdOrdensColeta, 1);
        vg->addWidget(new QLabel(QString::fromUtf8("Lacres - Número"), gerais));
        grdLacres = CriarGrade(gerais, TGrupoEdicaoCTe::geLacres);
        vg->addWidget(grdLacres, 1);
        auto* motoristas = k.Pagina(pgRodoviario, QStringLiteral("Motoristas"));
        auto* vm = new QVBoxLayout(motoristas);
        vm->addWidget(new QLabel(QString::fromUtf8("Informações dos Motoristas"), motoristas));
        grdMotoristas = CriarGrade(motoristas, TGrupoEdicaoCTe::geMotoristas);
        vm->addWidget(grdMotoristas, 1);
    }

    // Obs.
    auto* obs = k.Pagina(pgPrincipal, QStringLiteral("Obs"));
    {
        auto [v, w, g] = TConstrutor::Topo(obs);
        k.Memo(w, g, 0, 0, U("Observações Gerais"), "OBS_GERAL");
        // Kept in a local, unlike the other tab sets; outside this method it can be found through
        // its parent or its object name.
        auto* pgObs = new QTabWidget(obs);
        pgObs->setObjectName(QStringLiteral("pgObservacoes"));
        auto* contribuinte =
            k.Pagina(pgObs, U("Observações do Interesse do Contribuinte( 10 no máximo )"));
        auto* vo1 = new QVBoxLayout(contribuinte);
        // Notes for the taxpayer and for the tax authority are separate groups of the draft, so
        // each page has its own grid and rows do not mix.
        grdObsContribuinte = CriarGrade(contribuinte, TGrupoEdicaoCTe::geObservacoesContribuinte);
        vo1->addWidget(grdObsContribuinte);
        auto* fisco = k.Pagina(pgObs, U("Observaçõs do Interesse do Fisco( 10 no máximo )"));
        auto* vo2 = new QVBoxLayout(fisco);
        grdObsFisco = CriarGrade(fisco, TGrupoEdicaoCTe::geObservacoesFisco);
        vo2->addWidget(grdObsFisco);
        // The memo above is at most 90 pixels high, and the stretch hands the rest of the page to
        // the two lists.
        v->addWidget(pgObs, 1);
    }

    // These steps come last because they work on editors by column, and an editor is in FEditores
    // only after its page has been built.
    ExibirCFOPs();
    // Each key is the state column of a pair, which is what CarregarCidades expects. The loop
    // holds iterators into FCidades, so nothing called from it may add or remove entries there.
    for (auto it = FCidades.cbegin(); it != FCidades.cend(); ++it)
        CarregarCidades(it.key());
    // Left for the end, when the pages, captions and panels that could depend on the model all
    // exist.
    ExibirModelo();
}

}  // namespace transport
