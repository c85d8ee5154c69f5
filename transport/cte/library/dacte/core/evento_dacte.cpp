/*
 * Lays out the printed sheet of a CT-e event and hands it to the report engine. Preparar rebuilds
 * the layout from scratch: it draws the title into the page header, collects the body blocks as
 * bands in print order, binds them to a one-row dataset, adds the footer, then scales and prepares
 * the result. The wording that depends on the event type comes from two lookups, one for the
 * titles and one for the conditions text, and both have an answer for types they do not know.
 * Party data is first reduced to ready-to-print strings, so the drawing helpers need no knowledge
 * of the document's classes. Drawing coordinates are design units, which TDesenhoDACTe converts.
 */
#include "transport/cte/library/dacte/core/evento_dacte.h"

#include <QFileInfo>
#include <QImage>

#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/report/report_engine.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/tomador_dacte.h"
#include "transport/cte/library/events/core/evento_cte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using E = dfe::TFxTipoEvento;

// The titles of the event types the sheet knows; any other keeps the design texts.
struct TituloTipo {
    // Key of the search in TitulosEventoCTe, which stops at the first match, so a second row for
    // the same type would have no effect.
    E tipo;
    const char* titulo;
    const char* tituloEvento;  // nullptr: the same as the title
};
// The texts are UTF-8 bytes and must be read with fromUtf8, or the accented letters break. A type
// that needs a shorter heading over the event block than at the top of the sheet fills the third
// column, as teEPEC does.
const TituloTipo kTitulos[] = {
    {E::teCCe, "CARTA DE CORREÇÃO ELETRÔNICA", nullptr},
    {E::teCancelamento, "CANCELAMENTO", nullptr},
    {E::teEPEC, "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC",
     "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA"},
    {E::teMultiModal, "REGISTROS DO MULTIMODAL", nullptr},
    {E::tePrestDesacordo, "PRESTAÇÃO DE SERVIÇO EM DESACORDO", nullptr},
    {E::teGTV, "INFORMAÇÕES DA GTV", nullptr},
    {E::teComprEntrega, "COMPROVANTE DE ENTREGA", nullptr},
    {E::teCancComprEntrega, "CANCELAMENTO DO COMPROVANTE DE ENTREGA", nullptr},
    {E::teCancPrestDesacordo, "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO", nullptr},
    {E::teInsucessoEntregaCTe, "INSUCESSO NA ENTREGA", nullptr},
    {E::teCancInsucessoEntregaCTe, "CANCELAMENTO DO INSUCESSO NA ENTREGA", nullptr},
};

QString Valor(Currency v) {
    return FormatarValorDACTe(QStringLiteral("#0.00"), v);
}
QString Coordenada(double v) {
    return FormatarValorDACTe(QStringLiteral("#0.000000"), v);
}

// Whatever is not production reads as homologation here, while the watermark in Preparar asks for
// taHomologacao exactly.
QString Ambiente(dfe::TFxTipoAmbiente tpAmb) {
    return tpAmb == dfe::TFxTipoAmbiente::taProducao
               ? QStringLiteral("PRODUÇÃO")
               : QStringLiteral("HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

// What the issuer and taker blocks show of a party.
struct Parte {
    // Strings ready for print: endereco already holds street and number, municipio already holds
    // the UF, and the tax number, CEP and telephone are formatted. BlocoParte draws them as they
    // are, and a default Parte gives empty boxes under their captions.
    QString nome, cnpjcpf, endereco, bairro, cep, municipio, fone, ie;
};

// The telephone is a parameter of its own because the parties served here keep it beside the
// address, not in it.
Parte ParteDe(const QString& nome, const QString& cnpjcpf, const QString& ie, const QString& fone,
              const TEndereco& e) {
    // The values are matched to the fields of Parte by position alone. All are QString, so a field
    // moved in the struct without moving it here still compiles and prints under the wrong
    // caption.
    return {nome,
            FormatarCNPJCPFDACTe(cnpjcpf),
            e.xLgr + QStringLiteral(", ") + e.nro,
            e.xBairro,
            FormatarCEPDACTe(e.CEP),
            e.xMun + QStringLiteral(" - ") + e.UF,
            FormatarFoneDACTe(fone),
            ie};
}

// A party of the document (xNome, CNPJCPF, IE and fone) at that address.
template <class P>
Parte ParteDe(const P& p, const TEndereco& e) {
    // Passes five arguments and so reaches the plain overload above, not this template again. The
    // template lets differently typed parties share one conversion as long as they have these four
    // members.
    return ParteDe(p.xNome, p.CNPJCPF, p.IE, p.fone, e);
}

// Built apart from ParteDe because the issuer has a different shape: its address is a TEnderEmit
// that carries the telephone, and its tax number is a CNPJ field. Keep the order of the values
// equal to the fields of Parte.
Parte Emitente(const TCTe& c) {
    const TEnderEmit& e = c.Emit().enderEmit();
    return {c.Emit().xNome,
            FormatarCNPJCPFDACTe(c.Emit().CNPJ),
            e.xLgr + QStringLiteral(", ") + e.nro,
            e.xBairro,
            FormatarCEPDACTe(e.CEP),
            e.xMun + QStringLiteral(" - ") + e.UF,
            FormatarFoneDACTe(e.fone),
            c.Emit().IE};
}

// Model 57: toma4 with a name, else the party toma03 names; model 67: the document's taker;
// any other model: nothing.
Parte Tomador(const TCTe& c) {
    if (c.ide().modelo == 67) {
        const TToma& t = c.toma();
        return ParteDe(t, t.enderToma());
    }
    if (c.ide().modelo != 57) {
        return {};
    }
    const TToma4& t4 = c.ide().toma4();
    if (!t4.xNome.isEmpty()) {
        return ParteDe(t4, t4.enderToma());
    }
    // The lambda is generic so that it can take whichever party type the helper hands over, and it
    // turns each into the same Parte.
    return TomadorToma03DACTe(
        c, [](const auto& t, const TEndereco& e) { return ParteDe(t, e); }, Parte{});
}

// Drawing helper that holds the converter g and the sheet width in design units. Its methods only
// add elements to a band, so one constant object serves the whole sheet. Positions go to g
// unconverted; band heights are set directly and need g.U.
class Folha {
public:
    // In the initialiser list the outer name is the member and the inner one the parameter, so
    // g(g) copies the argument into the field.
    Folha(const TDesenhoDACTe& g, double largura) : g(g), largura(largura) {}

    // A caption over its value in a box; the value named `nome`.
    void Campo(Band& b, double x, double y, double w, double h, const QString& rotulo,
               const QString& valor, const QString& nome, double pontos = 8) const {
        // The caption takes the strip from y + 2 to y + 11 and the value the rest, less one unit
        // at the bottom. With h = 28 the value gets 16 units, from y + 11 to y + 27. The 3 units
        // at each side keep the text off the frame.
        b.Add(g.Caixa(x, y, w, h));
        // The prefix keeps the caption's name distinct from the value's, so each can be found on
        // its own.
        b.Add(g.Texto(x + 3, y + 2, w - 6, 9, rotulo, TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("rotulo.") + nome));
        b.Add(g.Texto(x + 3, y + 11, w - 6, h - 12, valor, TDesenhoDACTe::Fonte(pontos, true))
                  .Named(nome));
    }
    // The text occupies 2 to 16 of the band, which is why the fields below a title start at 18.
    void Titulo(Band& b, const QString& t, const QString& nome) const {
        b.Add(g.Texto(0, 2, largura, 14, t, TDesenhoDACTe::Fonte(9, true, HAlign::Center))
                  .Named(nome));
    }
    // A party in three rows of boxes under its title.
    Band BlocoParte(const QString& titulo, const QString& prefixo, const Parte& p,
                    const QString& rotuloCNPJ, const QString& nomeBanda) const {
        Band b;
        // Title strip 18, three rows of 28 and a gap of 4 before the next block: 106 design units.
        // A row added below must be added here too.
        b.height = g.U(18 + 3 * 28 + 4);
        // A line of no length draws nothing to see; it is there to carry the block's name among
        // the elements.
        b.Add(g.Linha(0, 0, 0, 0).Named(nomeBanda));
        Titulo(b, titulo, prefixo + QStringLiteral(".titulo"));
        const double y = 18, h = 28;
        // The last box of a row takes what is left of the width instead of a share of its own, so
        // the right edges meet. At a width of 700 the first row splits into 490 and 210.
        const double a = largura * 0.7;
        Campo(b, 0, y, a, h, QStringLiteral("NOME / RAZÃO SOCIAL"), p.nome, prefixo + ".nome");
        Campo(b, a, y, largura - a, h, rotuloCNPJ, p.cnpjcpf, prefixo + ".cnpjcpf");
        // Column edges shared by the second and third rows, which keeps their boxes aligned. At a
        // width of 700 they lie at 350 and 560, giving boxes of 350, 210 and 140.
        const double e1 = largura * 0.5, e2 = largura * 0.8;
        Campo(b, 0, y + h, e1, h, QStringLiteral("ENDEREÇO"), p.endereco, prefixo + ".endereco");
        Campo(b, e1, y + h, e2 - e1, h, QStringLiteral("BAIRRO"), p.bairro, prefixo + ".bairro");
        Campo(b, e2, y + h, largura - e2, h, QStringLiteral("CEP"), p.cep, prefixo + ".cep");
        Campo(b, 0, y + 2 * h, e1, h, QStringLiteral("MUNICÍPIO"), p.municipio,
              prefixo + ".municipio");
        Campo(b, e1, y + 2 * h, e2 - e1, h, QStringLiteral("FONE / FAX"), p.fone,
              prefixo + ".fone");
        Campo(b, e2, y + 2 * h, largura - e2, h, QStringLiteral("INSCRIÇÃO ESTADUAL"), p.ie,
              prefixo + ".ie");
        return b;
    }

    TDesenhoDACTe g;
    double largura;
};

}  // namespace

// Walks the table and returns the sheet title with the event block's title, which repeats the
// first when the row has nullptr. For teEPEC the first ends in " - EPEC" and the second does not;
// for teCancelamento both are "CANCELAMENTO". A type without a row gets the correction letter's
// title twice.
TTitulosEvento TitulosEventoCTe(dfe::TFxTipoEvento tipo) {
    for (const TituloTipo& t : kTitulos) {
        if (t.tipo == tipo) {
            const QString titulo = QString::fromUtf8(t.titulo);
            return {titulo, t.tituloEvento ? QString::fromUtf8(t.tituloEvento) : titulo};
        }
    }
    const QString padrao = QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA");
    return {padrao, padrao};
}

// Returns the legend and the lines of the conditions box; Preparar joins the lines with line
// breaks. The memo flag is raised before the switch, so each listed type prints its text, while
// the default branch drops that object and returns a fresh one. A new event type needs a case here
// and a row in kTitulos.
TCondicoesEvento CondicoesEventoCTe(const TInfEvento& ev) {
    const TDetEvento& d = ev.detEvento;
    TCondicoesEvento c;
    c.memo = true;
    const QString descricao = QStringLiteral("DESCRIÇÃO");
    switch (ev.tpEvento) {
        case E::teCCe:
            c.legenda = QStringLiteral("CONDIÇÕES DE USO");
            // Each entry starts a new printed line, so the first two entries are one sentence cut
            // in two, not two clauses.
            c.linhas = {
                QStringLiteral("A Carta de Correção e disciplinada pelo Art. 58-B do "
                               "CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de carta de "
                               "correcao, para regularização"),
                QStringLiteral("de erro ocorrido na emissão de documentos fiscais relativos a "
                               "prestação de serviço de transporte, desde que o erro nao esteja "
                               "relacionado com:"),
                QStringLiteral("I - as variaveis que determinam o valor do imposto tais como: base "
                               "de calculo, alíquota, diferença de preço, quantidade, valor da "
                               "prestação;"),
                QStringLiteral("II - a correção de dados cadastrais que implique mudanca do "
                               "emitente, tomador, remetente ou do destinatário;"),
                QStringLiteral("III - a data de emissão ou de saída.")};
            break;
        case E::teCancelamento:
            c.legenda = descricao;
            // The labels are padded to 26 characters before the colon so the values line up in a
            // font of equal character widths. Changing a label means adjusting its blanks.
            c.linhas = {QStringLiteral("Protocolo do CTe Cancelado: ") + d.nProt,
                        QStringLiteral("Motivo do Cancelamento    : ") + d.xJust,
                        QStringLiteral("Chave do CTe Cancelado    : ") + ev.chCTe};
            break;
        case E::teEPEC:
            c.legenda = descricao;
            c.linhas = {QStringLiteral("Motivo do EPEC     : ") + d.xJust,
                        QStringLiteral("Valor do ICMS      : ") + Valor(d.vICMS),
                        QStringLiteral("Valor da Prestação : ") + Valor(d.vTPrest),
                        QStringLiteral("Valor da Carga     : ") + Valor(d.vCarga),
                        QStringLiteral("UF de inicio/fim da prestação: ") + d.UFIni +
                            QStringLiteral(" / ") + d.UFFim};
            break;
        case E::teMultiModal:
            c.legenda = descricao;
            c.linhas = {QStringLiteral("Registro : ") + d.xRegistro,
                        QStringLiteral("Documento: ") + d.nDoc};
            break;
        case E::tePrestDesacordo:
            c.legenda = QStringLiteral("JUSTIFICATIVA");
            c.linhas = {d.xOBS};
            break;
        case E::teGTV:
            c.legenda = QStringLiteral("INFORMAÇÕES DO GTV");
            // Only the first item is printed. With an empty collection the box keeps its legend
            // and has no lines, and Items(0) is not touched.
            if (d.infGTV.Count() > 0) {
                const TInfGTVCollectionItem& gtv = d.infGTV.Items(0);
                c.linhas = {QStringLiteral("Documento    : ") + gtv.nDoc,
                            QStringLiteral("Identificador: ") + gtv.id};
            }
            break;
        case E::teComprEntrega:
            c.legenda = descricao;
            c.linhas = {QStringLiteral("Documento: ") + d.nDoc,
                        QStringLiteral("Nome     : ") + d.xNome,
                        QStringLiteral("Latitude : ") + Coordenada(d.latitude),
                        QStringLiteral("Longitude: ") + Coordenada(d.longitude)};
            break;
        case E::teCancComprEntrega:
            c.legenda = descricao;
            // This event takes its protocol from nProtCE, unlike the other cancellations here,
            // which read nProt.
            c.linhas = {QStringLiteral("Protocolo do Evento de Cancelamento: ") + d.nProtCE};
            break;
        case E::teCancPrestDesacordo:
            c.legenda = descricao;
            c.linhas = {QStringLiteral("Protocolo do Evento de Prestação Cancelado: ") + d.nProt};
            break;
        case E::teInsucessoEntregaCTe:
            c.legenda = descricao;
            // For the reason tmOutro the last line shows the free text in xJustMotivo; any other
            // reason shows the standard description of its code.
            c.linhas = {QStringLiteral("Protocolo: ") + d.nProt,
                        QStringLiteral("Data/Hora: ") + FormatarDataHoraDACTe(d.dhTentativaEntrega),
                        QStringLiteral("Tentativa: ") + QString::number(d.nTentativa),
                        QStringLiteral("Latitude : ") + Coordenada(d.latitude),
                        QStringLiteral("Longitude: ") + Coordenada(d.longitude),
                        QStringLiteral("Motivo   : ") + (d.tpMotivo == TtpMotivo::tmOutro
                                                             ? d.xJustMotivo
                                                             : tpMotivoToDescricao(d.tpMotivo))};
            break;
        case E::teCancInsucessoEntregaCTe:
            c.legenda = descricao;
            c.linhas = {QStringLiteral("Protocolo do Evento de Cancelamento: ") + d.nProt};
            break;
        default:
            return TCondicoesEvento{};
    }
    return c;
}

// Needs fpDACTe and fpEventoCTe set, since both are dereferenced at once. fpCTe may be null: the
// document, issuer and taker blocks are then left out and the sheet starts with the event block.
platform::report::PreparedReport TfrmCTeDAEventoRLRetrato::Preparar() {
    const TFxCTeDACTeRL& dacte = *fpDACTe;
    const TInfEvento& ev = fpEventoCTe->InfEvento;
    const TRetInfEvento& ret = fpEventoCTe->RetInfEvento;
    platform::report::ReportDefinition& r = RLCTeEvento.Layout;
    // The layout is emptied so that a repeated call does not add its bands to those of the
    // previous one. The page setup is copied first and put back because the paper and margins must
    // survive the reset, and the width below is computed from them.
    const platform::report::PageSetup pagina = r.page;
    r = platform::report::ReportDefinition{};
    r.page = pagina;
    RLCTeEvento.Title = QStringLiteral("Evento: ") + FormatarNumeroCTe(ev.nSeqEvento);
    r.name = RLCTeEvento.Title;

    // Drawn at scale 1 on the printable width and scaled once laid out, as the DACTE.
    const double largura = dfe::Unidades(r.page.width - r.page.marginLeft - r.page.marginRight);
    // The same fpEscala goes to ParaEscalar here and to EscalarDACTe at the end; change the two
    // together.
    const Folha f(TDesenhoDACTe::ParaEscalar(fpEscala), largura);
    const TDesenhoDACTe& g = f.g;
    const TTitulosEvento titulos = TitulosEventoCTe(ev.tpEvento);

    // Title.
    Band& titulo = r.pageHeader;
    // The frame is 58 high and the band 62, leaving 4 units before the first block. The three
    // texts end at 54, inside the frame.
    titulo.height = g.U(62);
    titulo.Add(g.Caixa(0, 0, largura, 58).Named(QStringLiteral("rlb_01_Titulo")));
    titulo.Add(g.Texto(4, 4, largura - 8, 20, titulos.titulo,
                       TDesenhoDACTe::Fonte(12, true, HAlign::Center))
                   .Named(QStringLiteral("titulo")));
    titulo.Add(g.Texto(4, 26, largura - 8, 14,
                       QStringLiteral("Não possui valor fiscal, simples representação do evento "
                                      "indicado abaixo."),
                       TDesenhoDACTe::Fonte(8, false, HAlign::Center))
                   .Named(QStringLiteral("titulo2")));
    titulo.Add(g.Texto(4, 40, largura - 8, 14,
                       QStringLiteral("CONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ "
                                      "AUTORIZADORA."),
                       TDesenhoDACTe::Fonte(8, false, HAlign::Center))
                   .Named(QStringLiteral("titulo3")));

    // Bands are printed in the order they are pushed here.
    std::vector<Band> blocos;
    if (fpCTe) {
        const TCTe& c = *fpCTe;
        // The bare key feeds both the readable text, grouped by FormatarChaveAcesso, and the bar
        // code, so the two cannot differ.
        const QString chave = dfe::util::ExtrairChaveDoId(c.infCTe().Id);
        // The document.
        Band doc;
        // Title 18, field row 28, key box 62 and gap 4 make 112 units; the row ends at 46, where
        // the key box begins.
        doc.height = g.U(18 + 28 + 62 + 4);
        doc.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("rlb_02_Documento")));
        f.Titulo(doc, QStringLiteral("CONHECIMENTO DE TRANSPORTE ELETRÔNICO - CT-e"),
                 QStringLiteral("documento.titulo"));
        // The columns start at 0, 0.6, 1.2 and 2.4 quarters of the width. At 700 a quarter is 175,
        // so they start at 0, 105, 210 and 420, and the issue date takes the last 280.
        const double w4 = largura / 4;
        f.Campo(doc, 0, 18, w4 * 0.6, 28, QStringLiteral("MODELO"), QString::number(c.ide().modelo),
                QStringLiteral("modelo"));
        f.Campo(doc, w4 * 0.6, 18, w4 * 0.6, 28, QStringLiteral("SÉRIE"),
                QString::number(c.ide().serie), QStringLiteral("serie"));
        f.Campo(doc, w4 * 1.2, 18, w4 * 1.2, 28, QStringLiteral("NÚMERO"),
                FormatarNumeroCTe(c.ide().nCT), QStringLiteral("numero"));
        f.Campo(doc, w4 * 2.4, 18, largura - w4 * 2.4, 28, QStringLiteral("DATA E HORA DE EMISSÃO"),
                FormatarDataHoraDACTe(c.ide().dhEmi), QStringLiteral("emissao"));
        doc.Add(g.Caixa(0, 46, largura, 62));
        doc.Add(g.Texto(3, 48, 200, 9, QStringLiteral("Chave de acesso"), TDesenhoDACTe::Fonte(5.5))
                    .Named(QStringLiteral("rotulo.chave")));
        doc.Add(g.Texto(3, 58, largura / 2 - 6, 14, dfe::util::FormatarChaveAcesso(chave),
                        TDesenhoDACTe::Fonte(9, true))
                    .Named(QStringLiteral("chave")));
        // CodigoBarrasChave is not a method of g, so its position and size are converted with g.U
        // here. It fills the right half of the key box, from 50 to 102.
        doc.Add(
            dfe::CodigoBarrasChave(g.U(largura / 2), g.U(50), g.U(largura / 2 - 6), g.U(52), chave)
                .Named(QStringLiteral("codigoBarras")));
        blocos.push_back(std::move(doc));
        blocos.push_back(f.BlocoParte(QStringLiteral("EMITENTE"), QStringLiteral("emitente"),
                                      Emitente(c), QStringLiteral("CNPJ"),
                                      QStringLiteral("rlb_03_Emitente")));
        Band tomador = f.BlocoParte(QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("tomador"),
                                    Tomador(c), QStringLiteral("CNPJ / CPF"),
                                    QStringLiteral("rlb_04_Tomador"));
        // The watermark picture behind the taker.
        const QString marca = dacte.MarcadAgua.trimmed();
        // A path that is blank or not a file is skipped before loading, and the null test catches
        // a file that does not load as an image. In each case the taker block prints without a
        // picture.
        if (!marca.isEmpty() && QFileInfo(marca).isFile()) {
            const QImage imagem(marca);
            if (!imagem.isNull()) {
                // Centred over half the width: at 700 it runs from 175 to 525. The band height is
                // already converted, so passing it through g.U again would convert it twice.
                Element img =
                    Element::Picture(g.U(largura / 4), 0, g.U(largura / 2), tomador.height, imagem);
                // Goes in front of the elements already added, so that the boxes and texts are
                // drawn over it; added at the end it would cover them.
                tomador.elements.insert(tomador.elements.begin(),
                                        img.Named(QStringLiteral("marcaDaguaImagem")));
            }
        }
        blocos.push_back(std::move(tomador));
    }

    // The event and the reply.
    {
        Band b;
        // Title 18, three rows of 32 and a gap of 6.
        b.height = g.U(120);
        b.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("rlb_05_Evento")));
        f.Titulo(b, titulos.tituloEvento, QStringLiteral("evento.titulo"));
        // Widths at 700 are 140, 245 and 315. The third row joins the first two columns for the
        // status, whose reason text needs the room.
        const double h = 32, a = largura * 0.2, m = largura * 0.55;
        f.Campo(b, 0, 18, a, h, QStringLiteral("ORGÃO"), QString::number(ev.cOrgao()),
                QStringLiteral("orgao"));
        f.Campo(b, a, 18, m - a, h, QStringLiteral("AMBIENTE"), Ambiente(ev.tpAmb),
                QStringLiteral("ambiente"));
        f.Campo(b, m, 18, largura - m, h, QStringLiteral("DATA E HORA DE EMISSÃO DO EVENTO"),
                FormatarDataHoraDACTe(ev.dhEvento), QStringLiteral("dataEvento"));
        f.Campo(b, 0, 18 + h, a, h, QStringLiteral("EVENTO"), ev.TipoEvento(),
                QStringLiteral("tipoEvento"));
        f.Campo(b, a, 18 + h, m - a, h, QStringLiteral("DESCRIÇÃO DO EVENTO"), ev.DescEvento(),
                QStringLiteral("descricaoEvento"));
        f.Campo(b, m, 18 + h, largura - m, h, QStringLiteral("SEQUÊNCIA DO EVENTO"),
                QString::number(ev.nSeqEvento), QStringLiteral("sequencia"));
        f.Campo(b, 0, 18 + 2 * h, m, h, QStringLiteral("STATUS"),
                QString::number(ret.cStat) + QStringLiteral(" - ") + ret.xMotivo,
                QStringLiteral("status"));
        f.Campo(b, m, 18 + 2 * h, largura - m, h, QStringLiteral("N° PROTOCOLO"),
                ret.nProt + QLatin1Char(' ') + FormatarDataHoraDACTe(ret.dhRegEvento),
                QStringLiteral("protocolo"));
        blocos.push_back(std::move(b));
    }

    // Conditions, with the homologation watermark.
    const TCondicoesEvento cond = CondicoesEventoCTe(ev);
    // Homologation alone is enough to print the conditions band, so a type without a conditions
    // text still gets its watermark.
    const bool homologacao = ev.tpAmb == dfe::TFxTipoAmbiente::taHomologacao;
    if (cond.memo || homologacao) {
        Band b;
        b.height = g.U(137);
        // The frame is tied to the bottom of the band, so it follows when the memo inside
        // stretches the band past 137.
        b.Add(g.Caixa(0, 0, largura, 137).ToBandBottom().Named(QStringLiteral("rlb_06_Condicoes")));
        b.Add(g.Texto(3, 3, largura - 6, 12, cond.legenda, TDesenhoDACTe::Fonte(8, true))
                  .Named(QStringLiteral("condicoes.legenda")));
        // Added before the memo so that the grey text lies under the conditions and does not cover
        // them.
        if (homologacao) {
            TextStyle s = TDesenhoDACTe::Fonte(20, true, HAlign::Center);
            s.vAlign = VAlign::Center;
            s.color = QColor(0xA0, 0xA0, 0xA0);
            b.Add(g.Texto(0, 16, largura, 120,
                          QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR "
                                         "FISCAL"),
                          s)
                      .Named(QStringLiteral("marcaDagua")));
        }
        if (cond.memo) {
            TextStyle s = TDesenhoDACTe::Fixa(6.5);
            s.wordWrap = true;
            // Starts below the legend with 118 units of height; Stretch lets a longer text, such
            // as a long justification, grow downwards instead of being cut.
            Element memo = g.Texto(3, 17, largura - 6, 118, cond.linhas.join('\n'), s);
            memo.Stretch();
            b.Add(memo.Named(QStringLiteral("condicoes")));
        }
        blocos.push_back(std::move(b));
    }

    // The corrections of a correction letter.
    if (ev.tpEvento == E::teCCe) {
        // Four parallel lists, one per column, where entry i of each belongs to correction i. Each
        // pass must append to all four, even an empty text, or the rows of the columns slip
        // against each other.
        QStringList itens, grupos, campos, valores;
        const TInfCorrecaoCollection& correcoes = ev.detEvento.infCorrecao;
        for (int i = 0; i < correcoes.Count(); ++i) {
            const TInfCorrecaoCollectionItem& it = correcoes.Items(i);
            itens << QString::number(it.nroItemAlterado);
            grupos << it.grupoAlterado;
            campos << it.campoAlterado;
            valores << it.valorAlterado;
        }
        Band b;
        b.height = g.U(48);
        b.Add(g.Caixa(0, 0, largura, 48).ToBandBottom().Named(QStringLiteral("rlb_07_Correcao")));
        f.Titulo(b, QStringLiteral("CORREÇÃO"), QStringLiteral("correcao.titulo"));
        // Holds pointers to the lists above, which is fine because the table is used up within the
        // same block.
        struct Coluna {
            double x, w;
            const char* rotulo;
            const QStringList* linhas;
            const char* nome;
        };
        // The shares 0.08, 0.22, 0.22 and 0.48 add up to the whole width. At 700 the columns start
        // at 0, 56, 210 and 364. When one share changes, the starts to its right must move with
        // it.
        const Coluna colunas[] = {
            {0, largura * 0.08, "ITEM", &itens, "correcao.item"},
            {largura * 0.08, largura * 0.22, "GRUPO", &grupos, "correcao.grupo"},
            {largura * 0.30, largura * 0.22, "CAMPO", &campos, "correcao.campo"},
            {largura * 0.52, largura * 0.48, "VALOR", &valores, "correcao.valor"},
        };
        for (const Coluna& col : colunas) {
            b.Add(g.Texto(col.x + 3, 18, col.w - 6, 10, QString::fromUtf8(col.rotulo),
                          TDesenhoDACTe::Fonte(6.5, true))
                      .Named(QStringLiteral("rotulo.") + QString::fromLatin1(col.nome)));
            // Each column is a single stretching text with one line per correction, so the band
            // grows with the number of corrections while the headings stay at the top.
            Element e = g.Texto(col.x + 3, 30, col.w - 6, 14, col.linhas->join('\n'),
                                TDesenhoDACTe::Memo(7));
            e.Stretch();
            b.Add(e.Named(QString::fromLatin1(col.nome)));
        }
        blocos.push_back(std::move(b));
    }

    // The empty documents strip and line of the design.
    {
        Band b;
        b.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("rlb_08_HeaderItens")));
        b.Add(g.Linha(0, 0, 0, 0).Named(QStringLiteral("RLb_09_Itens")));
        blocos.push_back(std::move(b));
    }

    // The blocks hold finished texts and need no data of their own, but a DataBand needs a dataset
    // to run over. A single row makes each block print once; a second row would repeat them.
    auto linha = std::make_shared<platform::report::ReportDataset>(QStringLiteral("EVENTO"),
                                                                   QStringList{"N"});
    linha->AppendRow({1});
    platform::report::ReportData dados;
    dados.Add(linha);
    // Each block becomes its own master, bound by the dataset name, which must match the one given
    // above. The bands are moved out, so blocos is not to be used afterwards.
    for (Band& b : blocos) {
        DataBand db;
        db.dataset = QStringLiteral("EVENTO");
        db.detail = std::move(b);
        r.masters.push_back(std::move(db));
    }

    // Footer.
    DesenharRodapeFolha(r.pageFooter, g, largura, {16, 1, "rlb_10_Sistema", 3, 11},
                        dacte.MomentoImpressao(),
                        dacte.Sistema + QStringLiteral(" - ") + dacte.Usuario);
    // Runs after the header, masters and footer are all in the layout; a band added later would
    // keep its unscaled size. The report is prepared last, from the scaled layout.
    EscalarDACTe(r, fpEscala);
    return platform::report::PrepareReport(r, dados);
}

}  // namespace transport::cte
