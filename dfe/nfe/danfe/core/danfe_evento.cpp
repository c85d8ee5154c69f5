/*
 * Prints an event of the note on A4 portrait, to the printer, to a preview or to a PDF in a file
 * or stream. Each entry point creates its own form for the component, the event and the optional
 * note, prepares the pages once and hands them to the chosen output. Preparar() first derives
 * texts and band visibility from the event type, then builds the sections in print order and moves
 * the visible ones into the report. While doing so it adds up their designed heights, which later
 * place the watermark. Without a note, the issuer and recipient sections are left out.
 */
#include "dfe/nfe/danfe/core/danfe_evento.h"

#include <QFileInfo>

#include "dfe/nfe/danfe/core/danfe_documento.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/events/core/evento_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {
namespace {

// The form keeps the addresses of the component, the event and the note, not copies, so all of
// them must outlive it; the callers below keep the form local to one call.
std::unique_ptr<TfrlDANFeEventoRL> Criar(TFxNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                                         TNFe* nfe) {
    return CriarFormularioDocumento<TfrlDANFeEventoRLRetrato>(
        danfe, nfe, &TfrlDANFeEventoRL::fpEventoNFe, evento, &TfrlDANFeEventoRL::RLEvento);
}

QString DataHora(TDateTime valor) {
    return platform::base::TDateTimeToDateTime(valor).toString(
        QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// What the content step decides about the optional bands.
struct Visibilidade {
    // These defaults hold for an event type that neither switch in Preparar() changes: every
    // optional band prints and the watermark keeps its designed top.
    bool justificativa = true;
    bool condicoes = true;
    bool correcao = true;  // the "CORREÇÃO" heading and the correction band
    // The section whose designed top and height place the watermark; Projeto uses a fixed top
    // instead.
    enum class Marca { Projeto, Correcao, Destinatario } marca = Marca::Projeto;
};

}  // namespace

// The note is optional here, while the shared version takes it by reference, so without one the
// document title comes from the report and the function returns early.
void TfrlDANFeEventoRL::InformacoesPDF(TfrlDANFeEventoRL& form) {
    if (!form.fpNFe) {
        form.RLPDFFilter1.DocumentInfo.title = form.RLEvento.Title;
        return;
    }
    TfrlDANFeRL::InformacoesPDF(form.RLPDFFilter1, *form.fpDANFe, *form.fpNFe,
                                QStringLiteral("Evento - Nota fiscal nº "));
}

void TfrlDANFeEventoRL::Imprimir(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                                 TNFe* aNFe) {
    auto form = Criar(aDANFe, fEventoNFe, aNFe);
    // The pages are prepared before the title is changed for the preview, so the layout's name
    // still comes from the earlier title.
    const platform::report::PreparedReport paginas = form->Preparar();
    TSaidaRelatorios& saida = TSaidaRelatorios::Atual();
    if (aDANFe.MostraPreview) {
        if (aNFe) {
            // Only the preview takes the note's key as its title; a direct print passes the report
            // on with the title it already has.
            form->RLEvento.Title = util::ExtrairChaveDoId(aNFe->infNFe.ID);
        }
        saida.Visualizar({&paginas}, QStringLiteral("DANFe"), &form->RLPDFFilter1);
    } else {
        saida.Imprimir({&paginas}, form->RLEvento, aDANFe);
    }
}

void TfrlDANFeEventoRL::SalvarPDF(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                                  const QString& aFile, TNFe* aNFe) {
    auto form = Criar(aDANFe, fEventoNFe, aNFe);
    TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, aDANFe, aFile);
    InformacoesPDF(*form);
    const platform::report::PreparedReport paginas = form->Preparar();
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1);
}

void TfrlDANFeEventoRL::SalvarPDF(TFxNFeDANFeRL& aDANFe, TInfEventoCollectionItem& fEventoNFe,
                                  QIODevice& aStream, TNFe* aNFe) {
    auto form = Criar(aDANFe, fEventoNFe, aNFe);
    TDFeReportFortes::AjustarFiltroStream(form->RLPDFFilter1, aDANFe);
    InformacoesPDF(*form);
    const platform::report::PreparedReport paginas = form->Preparar();
    // The whole PDF is built in memory first and then handed to the stream in a single write; the
    // stream stays the caller's, to open and to close.
    QByteArray bytes;
    TDFeReportFortes::GravarPDF({&paginas}, form->RLPDFFilter1, bytes);
    aStream.write(bytes);
}

// Adds bands to the form's own Layout without clearing it first, so it is meant to run once per
// form, as the entry points do.
platform::report::PreparedReport TfrlDANFeEventoRLRetrato::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TInfEvento& ev = fpEventoNFe->InfEvento;
    const TRetInfEvento& ret = fpEventoNFe->RetInfEvento;
    // Must come before the page object is created, because its constructor copies the title into
    // the layout's name.
    if (RLEvento.Title.isEmpty()) {
        RLEvento.Title = QStringLiteral("Danfe Retrato ");
    }
    // Creating this also sets the page size and margins in the same Layout, which is why the width
    // can be read from it right after.
    const PaginaDocumentoDANFE g(d, RLEvento);
    platform::report::ReportDefinition& r = RLEvento.Layout;
    const double W = g.Largura();

    // Fonts of every control by the component's font; data fields bold only with Negrito.
    const TextStyle rotulo = g.Estilo(6, false);
    const TextStyle dado = g.Estilo(9, d.Fonte.Negrito);
    const TextStyle titulo = g.Estilo(10, true);
    // A boxed field 32 units high, legend above value. Rows of fields start at 22, 56 and 90, so 2
    // units stay free between boxes, and the third row ends at 122 inside a band of 126.
    const auto campo = [&](Band& b, double x, double y, double w, const QString& legenda,
                           const QString& valor) {
        b.Add(Element::Rect(g.U(x), g.U(y), g.U(w), g.U(32)));
        b.Add(g.Texto(x + 3, y + 2, w - 6, 10, legenda, rotulo));
        b.Add(g.Texto(x + 3, y + 13, w - 6, 17, valor, dado));
    };

    // ---- content step ----
    const TDetEvento& det = ev.detEvento;
    const TFxTipoEvento tipo = ev.tpEvento;
    // The description sent with the event wins over the one derived from its type. The line is
    // printed twice, in the page header and as the event section's heading, so a type that
    // replaces it below changes both.
    QString linhaTitulo = det.descEvento.isEmpty() ? ev.DescEvento() : det.descEvento;
    QString tituloCondicoes = QStringLiteral("CONDIÇÕES DE USO");
    QString textoCondicoes;
    QString textoJustificativa;
    QString textoCorrecao;
    Visibilidade vis;
    const QString quebra = d.CaractereQuebraDeLinha();
    // Turns the component's line-break mark into CR LF. An empty mark is skipped, since replacing
    // an empty string would insert breaks throughout the text.
    const auto comQuebras = [&](QString t) {
        if (!quebra.isEmpty()) {
            t.replace(quebra, QStringLiteral("\r\n"));
        }
        return t;
    };
    const auto moeda = [](Currency v) { return FormatarMoedaDANFE(v); };
    switch (tipo) {
        case TFxTipoEvento::teCCe: {
            QString cond = comQuebras(det.xCondUso());
            cond.replace(QStringLiteral(": I"), QStringLiteral(":\r\nI"));
            textoCondicoes = cond;
            textoCorrecao = comQuebras(det.xCorrecao);
            break;
        }
        case TFxTipoEvento::teCancelamento:
        case TFxTipoEvento::teManifDestOperNaoRealizada:
            textoJustificativa = det.xJust;
            break;
        case TFxTipoEvento::teCancSubst:
            // The justification and the referenced note's key share one framed text, the key on a
            // line of its own.
            textoJustificativa = det.xJust + QStringLiteral("\r\n") + det.chNFeRef;
            break;
        case TFxTipoEvento::teEPECNFe:
            tituloCondicoes = QStringLiteral("DESCRIÇÃO");
            // The labels are padded to equal length, so the colons line up only in a fixed-pitch
            // font.
            textoCondicoes = QStringLiteral("Destinatário    : ") + det.dest.CNPJCPF +
                             QStringLiteral("\r\nValor da Nota   : ") + moeda(det.vNF) +
                             QStringLiteral("\r\nValor do ICMS   : ") + moeda(det.vICMS) +
                             QStringLiteral("\r\nValor do ICMS ST: ") + moeda(det.vST);
            linhaTitulo = QStringLiteral("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC");
            break;
        case TFxTipoEvento::teCanPedProrrog1:
        case TFxTipoEvento::teCanPedProrrog2:
            tituloCondicoes = QStringLiteral("Identificação do Pedido Cancelado");
            textoCondicoes = det.idPedidoCancelado;
            break;
        case TFxTipoEvento::teComprEntregaNFe:
            tituloCondicoes = QStringLiteral("DESCRIÇÃO");
            textoCondicoes = QStringLiteral("Destinatário: ") + det.xNome +
                             QStringLiteral("\r\nData/Hora   : ") +
                             platform::base::TDateTimeToDateTime(det.dhEntrega)
                                 .toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) +
                             QStringLiteral("\r\nNum. Doc.   : ") + det.nDoc;
            break;
        case TFxTipoEvento::teAtorInteressadoNFe: {
            tituloCondicoes = QStringLiteral("ATOR");
            QStringList linhas;
            // One line per authorised party; an empty list gives an empty text, and the band
            // prints all the same.
            for (int i = 0; i < det.autXML.Count(); ++i) {
                linhas << QStringLiteral("CNPJ/CPF: ") + det.autXML.Items(i).CNPJCPF;
            }
            textoCondicoes = linhas.join(QStringLiteral("\r\n"));
            break;
        }
        case TFxTipoEvento::teInsucessoEntregaNFe:
        case TFxTipoEvento::teCancInsucessoEntregaNFe:
            textoJustificativa = det.xJustMotivo;
            // Set here because the second switch does not list these types; the justification
            // keeps its default and prints.
            vis.condicoes = false;
            vis.correcao = false;
            break;
        case TFxTipoEvento::teConcFinanceira:
        case TFxTipoEvento::teCancConcFinanceira:
            vis.condicoes = false;
            vis.correcao = false;
            break;
        default:
            break;
    }
    // The band visibility of the event type.
    switch (tipo) {
        case TFxTipoEvento::teCCe:
            // Replaces the whole structure, in the order justification, conditions, correction,
            // watermark. A type listed in this switch therefore loses anything the first one put
            // in vis, while an unlisted type keeps it.
            vis = {false, true, true, Visibilidade::Marca::Correcao};
            break;
        case TFxTipoEvento::teCancelamento:
        case TFxTipoEvento::teManifDestConfirmacao:
        case TFxTipoEvento::teManifDestCiencia:
        case TFxTipoEvento::teManifDestDesconhecimento:
        case TFxTipoEvento::teManifDestOperNaoRealizada:
        case TFxTipoEvento::teCancSubst:
            vis = {true, false, false, Visibilidade::Marca::Destinatario};
            break;
        case TFxTipoEvento::teEPECNFe:
            vis = {false, true, false, Visibilidade::Marca::Correcao};
            break;
        default:
            break;
    }
    const bool comNota = fpNFe != nullptr;

    // ---- page header ----
    TRLImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    // The logo takes 8 to 80, so the text starts at 88 beside it, or at 8 without one; both ways
    // it ends at 738.
    const double xt = temLogo ? 88 : 8;
    const double wt = temLogo ? 650 : 730;
    Band& cab = r.pageHeader;
    // The frame is 86 high in a band of 92, leaving 6 units before the first section. The running
    // top below starts from the same 92, so the two must change together.
    cab.height = g.U(92);
    cab.Add(Element::Rect(0, 0, g.U(W), g.U(86)));
    if (temLogo) {
        cab.Add(Element::Picture(g.U(8), g.U(7), g.U(72), g.U(72), logo.Picture));
    }
    cab.Add(g.Texto(xt, 8, wt, 22, linhaTitulo, g.Estilo(12, true, HAlign::Center)));
    cab.Add(g.Texto(xt, 36, wt, 16,
                    QStringLiteral("Não possui valor fiscal. Simples representação do evento "
                                   "indicado abaixo."),
                    g.Estilo(8, false, HAlign::Center)));
    cab.Add(g.Texto(xt, 56, wt, 16,
                    QStringLiteral("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."),
                    g.Estilo(8, false, HAlign::Center)));

    // ---- the bands, in print order; each is one row of a one-row dataset ----
    struct Secao {
        Band banda;
        bool visivel = true;
    };
    std::vector<Secao> secoes;
    double topoProjeto = 92;  // designed tops, for the watermark
    double topoCorrecao = 0, alturaCorrecao = 0, topoDestinatario = 0, alturaDestinatario = 0;
    // Appends a section and returns its band for filling. The reference points into the vector, so
    // it holds only until the next call, which may move the elements; each block finishes its band
    // before asking for another. Hidden sections are built too, but do not advance the running
    // top. The first two sections, for example, take it from 92 to 192 and then to 318.
    const auto nova = [&](double altura, bool visivel) -> Band& {
        secoes.push_back(Secao{});
        secoes.back().banda.height = g.U(altura);
        secoes.back().visivel = visivel;
        if (visivel) {
            topoProjeto += altura;
        }
        return secoes.back().banda;
    };

    // The note of the event's key.
    const QString chave = ev.chNFe;
    {
        Band& b = nova(100, true);
        b.Add(g.Texto(0, 4, W, 16, QStringLiteral("NOTA FISCAL ELETRÔNICA"), titulo));
        // Model, series, number and date are cut from fixed places in the access key, so they
        // print even without the note. Offset 2 holds the year and 4 the month, both with two
        // digits: "2405" there prints as "05/24". The nine digits from 25 are split in threes,
        // 000001234 becoming "000.001.234".
        campo(b, 0, 22, 80, QStringLiteral("MODELO"), chave.mid(20, 2));
        campo(b, 80, 22, 80, QStringLiteral("SÉRIE"), chave.mid(22, 3));
        campo(b, 160, 22, 140, QStringLiteral("NÚMERO"),
              chave.mid(25, 3) + '.' + chave.mid(28, 3) + '.' + chave.mid(31, 3));
        campo(b, 300, 22, 140, QStringLiteral("MÊS / ANO DA EMISSÃO"),
              chave.mid(4, 2) + '/' + chave.mid(2, 2));
        campo(b, 440, 22, W - 440, QStringLiteral("CHAVE DE ACESSO"),
              util::FormatarChaveAcesso(chave));
        // The barcode sits below the key's box, 10 units in from each side of it, and is skipped
        // when the event carries no key.
        if (!chave.isEmpty()) {
            b.Add(CodigoBarrasChave(g.U(450), g.U(58), g.U(W - 460), g.U(36), chave));
        }
    }
    // The event.
    {
        Band& b = nova(126, true);
        b.Add(g.Texto(0, 4, W, 16, linhaTitulo, titulo));
        campo(b, 0, 22, 80, QStringLiteral("ORGAO"), QString::number(ev.cOrgao()));
        campo(b, 80, 22, 240, QStringLiteral("AMBIENTE"),
              ev.tpAmb == TFxTipoAmbiente::taProducao
                  ? QStringLiteral("PRODUÇÃO")
                  : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL"));
        campo(b, 320, 22, 180, QStringLiteral("DATA / HORA DO EVENTO"), DataHora(ev.dhEvento));
        campo(b, 500, 22, 100, QStringLiteral("EVENTO"), ev.TipoEvento());
        campo(b, 600, 22, 80, QStringLiteral("SEQUÊNCIA DO EVENTO"),
              QString::number(ev.nSeqEvento));
        campo(b, 680, 22, W - 680, QStringLiteral("VERSÃO DO EVENTO"), ev.versaoEvento);
        campo(b, 0, 56, 400, QStringLiteral("DESCRIÇÃO DO EVENTO"),
              TInfEvento::DescricaoTipoEvento(tipo));
        // A status code of zero counts as no answer, so the box stays empty instead of showing "0
        // - ".
        campo(b, 400, 56, W - 400, QStringLiteral("STATUS"),
              ret.cStat != 0 ? QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo
                             : QString());
        campo(b, 0, 90, 300, QStringLiteral("PROTOCOLO"), ret.nProt);
        // A registration date below 2, zero included, leaves the box blank instead of printing a
        // meaningless day.
        campo(b, 300, 90, 300, QStringLiteral("DATA / HORA DO REGISTRO"),
              ret.dhRegEvento >= 2 ? DataHora(ret.dhRegEvento) : QString());
    }
    // The justification.
    {
        Band& b = nova(58, vis.justificativa);
        b.Add(g.Texto(0, 4, W, 16, QStringLiteral("JUSTIFICATIVA"), titulo));
        Element t = g.Texto(0, 22, W, 32, textoJustificativa, dado);
        // The frame grows with the text, so 32 is only a starting height. The tops added up for
        // the watermark count designed heights and ignore this growth.
        t.Stretch().Framed();
        b.Add(t);
    }
    // Issuer and recipient of the note.
    const auto parte = [&](const QString& cabecalho, const QString& nome, const QString& doc,
                           const QString& lgr, const QString& nro, const QString& cpl,
                           const QString& bairro, int cep, const QString& mun, const QString& fone,
                           const QString& uf, const QString& ie) {
        // Takes plain strings because issuer and recipient are different types with the same
        // printed fields.
        Band& b = nova(126, comNota);
        b.Add(g.Texto(0, 4, W, 16, cabecalho, titulo));
        campo(b, 0, 22, 500, QStringLiteral("NOME / RAZÃO SOCIAL"), nome);
        campo(b, 500, 22, W - 500, QStringLiteral("CNPJ / CPF"), FormatarCNPJouCPFDANFE(doc));
        // The complement follows the number after a space and adds nothing when empty: "Rua A, 10
        // Sala 2" or "Rua A, 10".
        QString endereco = lgr + QStringLiteral(", ") + nro;
        if (!cpl.isEmpty()) {
            endereco += QLatin1Char(' ') + cpl;
        }
        campo(b, 0, 56, 400, QStringLiteral("ENDEREÇO"), endereco);
        campo(b, 400, 56, 230, QStringLiteral("BAIRRO / DISTRITO"), bairro);
        campo(b, 630, 56, W - 630, QStringLiteral("CEP"), FormatarCEPImpresso(cep));
        campo(b, 0, 90, 300, QStringLiteral("MUNICÍPIO"), mun);
        campo(b, 300, 90, 200, QStringLiteral("FONE / FAX"), FormatarFoneImpresso(fone));
        campo(b, 500, 90, 60, QStringLiteral("UF"), uf);
        campo(b, 560, 90, W - 560, QStringLiteral("INSCRIÇÃO ESTADUAL"), ie);
    };
    if (comNota) {
        const TEmit& e = fpNFe->Emit;
        const auto& ee = e.EnderEmit;
        parte(QStringLiteral("EMITENTE"), e.xNome, e.CNPJCPF, ee.xLgr, ee.nro, ee.xCpl, ee.xBairro,
              ee.CEP, ee.xMun, ee.fone, ee.UF, e.IE);
        const TDest& t = fpNFe->Dest;
        const auto& ed = t.EnderDest;
        // Read before the section is added, since adding it moves the running top past it. For a
        // cancellation with a note this gives 92 + 100 + 126 + 58 + 126 = 502.
        topoDestinatario = topoProjeto;
        parte(QStringLiteral("DESTINATÁRIO / REMETENTE"), t.xNome, t.CNPJCPF, ed.xLgr, ed.nro,
              ed.xCpl, ed.xBairro, ed.CEP, ed.xMun, ed.fone, ed.UF, t.IE);
        alturaDestinatario = 126;
    } else {
        topoDestinatario = topoProjeto;
    }
    // Conditions of use (or the type's description) and the correction.
    {
        Band& b = nova(58, vis.condicoes);
        b.Add(g.Texto(0, 4, W, 16, tituloCondicoes, titulo));
        Element t = g.Texto(0, 22, W, 32, textoCondicoes, dado);
        t.Stretch().Framed();
        b.Add(t);
    }
    {
        Band& b = nova(20, vis.correcao);
        b.Add(g.Texto(0, 2, W, 16, QStringLiteral("CORREÇÃO"), titulo));
    }
    // Taken after the heading and before the correction band, so it is the top of the text itself.
    // For a teCCe event without a note it is 318 + 58 + 20 = 396, as the hidden justification adds
    // nothing.
    topoCorrecao = topoProjeto;
    {
        Band& b = nova(40, vis.correcao);
        Element t = g.Texto(0, 0, W, 36, textoCorrecao, dado);
        t.Stretch().Framed();
        b.Add(t);
        alturaCorrecao = 40;
    }

    auto um = DatasetBlocosDANFE();
    // Visible bands are moved out in the order they were built, which is the print order; the
    // sections must not be read after this.
    for (Secao& s : secoes) {
        if (s.visivel) {
            AcrescentarBlocoDANFE(r, std::move(s.banda));
        }
    }

    // ---- footer ----
    Band& rod = r.pageFooter;
    rod.height = g.U(22);
    // The moment of printing appears only together with a user name; without one the left half of
    // the footer stays empty.
    if (!d.Usuario.isEmpty()) {
        rod.Add(g.Texto(0, 4, W / 2, 14,
                        QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                            d.MomentoImpressao().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                            QStringLiteral(" - ") + d.Usuario,
                        g.Estilo(7, false)));
    }
    if (!d.Sistema.isEmpty()) {
        rod.Add(g.Texto(W / 2, 4, W / 2, 14, d.Sistema, g.Estilo(7, false, HAlign::Right)));
    }

    // ---- watermark, centred on the report's width and on its band ----
    QImage marca;
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile()) {
        marca = QImage(d.MarcadAgua);
    }
    // Covers an unset path, a path that is not a file and an image that cannot be read: in each
    // case the page prints without a watermark.
    if (!marca.isNull()) {
        // The image's pixels count as layout units, and it is reduced to the page's width but not
        // enlarged. With W at 700, an image of 1000 by 500 prints as 700 by 350.
        const double w = std::min<double>(marca.width(), W);
        const double h = marca.height() * w / marca.width();
        double topo = 300;  // as designed
        if (vis.marca == Visibilidade::Marca::Correcao) {
            topo = (topoCorrecao + alturaCorrecao) / 2 - h / 2;
        } else if (vis.marca == Visibilidade::Marca::Destinatario) {
            topo = (topoDestinatario + alturaDestinatario) / 2 - h / 2;
        }
        // A tall image can give a negative top, which is held at zero so that it starts inside the
        // margins.
        r.background.Add(
            Element::Picture(g.U((W - w) / 2), g.U(std::max(topo, 0.0)), g.U(w), g.U(h), marca));
        // The positions were worked out from the first page's sections, so the following pages go
        // without the watermark.
        r.background.printWhen = [](const platform::report::BandContext& c) {
            return c.Page() == 1;
        };
    }

    return PrepararRelatorioDANFE(r, {um});
}

}  // namespace dfe::nfe
