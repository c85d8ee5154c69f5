#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"

#include <QHash>
#include <QPainter>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/danfe/core/formatos_danfe.h"
#include "dfe/nfe/danfe/core/fx_nfe_danfe_rtc.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"
#include "platform/report/report_engine.h"

namespace dfe::nfe {
namespace {

using platform::report::Band;
using platform::report::BandContext;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::LiteralText;
using platform::report::TextStyle;

const QColor kCinza(0xDD, 0xDD, 0xDD);
constexpr double kLargura = 742;

TextStyle Arial(double altura, bool negrito = false, HAlign h = HAlign::Left) {
    TextStyle s;
    s.family = QStringLiteral("Arial");
    s.pointSize = altura * 0.75;
    s.bold = negrito;
    s.hAlign = h;
    return s;
}

bool Cancelado(int c) {
    return CStatCancelado(c);
}
bool Denegado(int c) {
    return CStatDenegado(c);
}

// Builds the boxes and strips of the layout in layout units.
class Caixas {
public:
    explicit Caixas(double escala) : escala_(escala) {}
    double U(double u) const { return Mm(u * escala_); }
    Element Texto(double x, double y, double w, double h, const QString& t,
                  const TextStyle& s) const {
        return Element::Text(U(x), U(y), U(w), U(h), LiteralText(t), s);
    }
    // A field box: 24 high with its borders, the title and the value.
    void Campo(Band& b, double x, double y, double w, const QString& titulo, const QString& valor,
               HAlign h = HAlign::Left, const QString& nome = {}) const {
        b.Add(Element::Rect(U(x), U(y), U(w), U(24)));
        b.Add(Texto(x + 2, y + 1, w - 4, 8, titulo, Arial(7)));
        b.Add(Texto(x + 3, y + 10, w - 6, 13, valor, Arial(10, false, h)).Named(nome));
    }
    // A row of boxes from the left edge to the right one, overlapping by one unit.
    void Linha(Band& b, double y, const std::vector<double>& larguras, const QStringList& titulos,
               const QStringList& valores, const std::vector<HAlign>& alinhamentos = {}) const {
        double x = 0;
        for (size_t i = 0; i < larguras.size(); ++i) {
            const double w = i + 1 == larguras.size() ? kLargura - x : larguras[i];
            Campo(b, x, y, w, titulos[static_cast<int>(i)], valores[static_cast<int>(i)],
                  i < alinhamentos.size() ? alinhamentos[i] : HAlign::Left);
            x += w - 1;
        }
    }
    // The grey strip of a block title.
    void Faixa(Band& b, double y, const QString& titulo, double largura = kLargura,
               const QString& nome = {}) const {
        Element e = Texto(0, y, largura, 14, titulo, Arial(9, true));
        e.style.vAlign = platform::report::VAlign::Center;
        e.fill = kCinza;
        e.frame = true;
        b.Add(std::move(e).Named(nome));
    }

private:
    double escala_;
};

// The QR symbol with a one-module quiet zone, one pixel per module.
QImage ImagemQRCode(const QString& texto) {
    const platform::report::BarcodeSymbol s =
        platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode, texto);
    const int n = s.Width();
    QImage img(n + 2, static_cast<int>(s.rows.size()) + 2, QImage::Format_Mono);
    img.fill(1);  // white
    img.setColor(0, qRgb(0, 0, 0));
    img.setColor(1, qRgb(255, 255, 255));
    for (size_t y = 0; y < s.rows.size(); ++y) {
        for (int x = 0; x < n; ++x) {
            if (s.rows[y][static_cast<size_t>(x)]) {
                img.setPixel(x + 1, static_cast<int>(y) + 1, 0);
            }
        }
    }
    return img;
}

}  // namespace

QString TfrlDANFeRLRetratoRTC::ComPontos(const QString& rotulo, const QString& valor,
                                         const TextStyle& fonte, double largura) {
    const auto w = [&](const QString& t) {
        return Unidades(platform::report::MeasureTextWidth(fonte, t));
    };
    // The few labels repeat on every item: their width and dot width are measured once.
    struct Medida {
        double w0;
        int d;
    };
    static thread_local QHash<QString, Medida> medidas;
    const QString chave = fonte.family + QLatin1Char('|') + QString::number(fonte.pointSize) +
                          QLatin1Char('|') + QString::number(fonte.bold) + QLatin1Char('|') +
                          rotulo;
    auto it = medidas.constFind(chave);
    if (it == medidas.constEnd()) {
        const double w0 = std::floor(w(rotulo));
        const int d = static_cast<int>((std::floor(w(rotulo + QString(10, '.'))) - w0) / 10);
        it = medidas.insert(chave, Medida{w0, d});
    }
    int n = 0;
    if (it->d >= 1) {
        n = std::max(0, static_cast<int>((largura - it->w0 - std::ceil(w(valor)) - 2) / it->d));
    }
    return rotulo + QString(n, '.');
}

platform::report::PreparedReport TfrlDANFeRLRetratoRTC::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const TFxNFeDANFeRTC rtc(&n);
    Decisoes& dec = decisoes_;
    dec = Decisoes{};
    platform::report::ReportDefinition& r = RLNFe.Layout;
    r = platform::report::ReportDefinition{};
    r.page.width = 210;
    r.page.height = 297;
    TDFeReportFortes::AjustarMargem(r, d);
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    RLNFe.Title = chave;
    r.name = chave;
    Caixas g(fpEscala);
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };
    const int cStat = n.procNFe.cStat.toInt();
    const QString numero = QStringLiteral("Nº ") + d.NumeroDocumentoImpresso(n.Ide.nNF);
    const QString serie =
        QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie).rightJustified(3, '0');

    // ---- status ----
    if (n.Ide.tpAmb == TFxTipoAmbiente::taHomologacao) {
        dec.homologacao = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL");
    }
    if (d.Cancelada) {
        dec.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (cStat == 0) {
        if (n.Ide.tpEmis == TFxTipoEmissao::teNormal || n.Ide.tpEmis == TFxTipoEmissao::teSCAN) {
            dec.textoStatus = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
            dec.homologacao = QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL");
        }
    } else if (CStatAutorizado(cStat)) {
    } else if (Cancelado(cStat)) {
        dec.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (Denegado(cStat)) {
        dec.faixa = QStringLiteral("NF-e DENEGADA");
    } else {
        dec.textoStatus = n.procNFe.xMotivo;
    }
    if (!dec.faixa.isEmpty()) {
        dec.textoStatus = dec.faixa;
    }
    if (n.Ide.tpEmis == TFxTipoEmissao::teDPEC) {
        if (n.procNFe.nProt.isEmpty()) {
            dec.contingencia = QStringLiteral(
                "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal "
                "do Brasil");
        }
    } else if (n.Ide.tpEmis != TFxTipoEmissao::teNormal) {
        dec.contingencia =
            QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos");
    }
    QString entradaContingencia;
    if (n.Ide.dhCont > 0 && !n.Ide.xJust.isEmpty()) {
        entradaContingencia = QStringLiteral("Data / Hora da entrada em contingência: ") +
                              DataHoraDANFE(platform::base::TDateTimeToDateTime(n.Ide.dhCont)) +
                              QStringLiteral(" Motivo contingência: ") + n.Ide.xJust;
    }
    // Protocol.
    dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    if (!d.Protocolo.isEmpty()) {
        dec.valorProtocolo = d.Protocolo;
    } else if (!n.procNFe.nProt.isEmpty()) {
        dec.valorProtocolo =
            n.procNFe.nProt + QStringLiteral(" - ") + DataHoraDANFE(n.procNFe.dhRecbto);
    }
    if (n.Ide.tpEmis == TFxTipoEmissao::teContingencia || n.Ide.tpEmis == TFxTipoEmissao::teFSDA) {
        dec.tituloProtocolo = QStringLiteral("DADOS DA NF-E");
        dec.valorProtocolo =
            d.FxNFe() ? util::FormatarChaveAcesso(d.FxNFe()->GerarChaveContingencia(n)) : QString();
    } else if (n.Ide.tpEmis == TFxTipoEmissao::teDPEC && n.procNFe.nProt.isEmpty()) {
        dec.tituloProtocolo = QStringLiteral("NÚMERO DE REGISTRO DO EPEC");
        dec.valorProtocolo = d.Protocolo;
    }
    if (d.Cancelada || Cancelado(cStat)) {
        dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
    } else if (Denegado(cStat)) {
        dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO");
    }

    // ---- stub and cut line ----
    Band canhoto;
    {
        canhoto.height = g.U(58);
        canhoto.Add(Element::Rect(0, 0, g.U(621), g.U(30)).Named("canhotoMoldura"));
        canhoto.Add(g.Texto(3, 3, 615, 10,
                            QStringLiteral("RECEBEMOS DE ") + n.Emit.xNome +
                                QStringLiteral(" OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL "
                                               "ELETRÔNICA INDICADA AO LADO"),
                            Arial(7, true)));
        if (d.ExibeResumoCanhoto) {
            const QString resumo = !d.TextoResumoCanhoto.isEmpty()
                                       ? d.TextoResumoCanhoto
                                       : QStringLiteral("EMISSÃO: ") + DataDANFE(n.Ide.dEmi) +
                                             QStringLiteral("  -  DEST. / REM.: ") + n.Dest.xNome +
                                             QStringLiteral("  -  VALOR TOTAL: R$ ") +
                                             TFxNFeDANFeRTC::FormatarValor(rtc.TotalNota().vNF);
            canhoto.Add(g.Texto(3, 16, 615, 10, resumo, Arial(7)).Named("resumo"));
        }
        g.Campo(canhoto, 0, 29, 176, QStringLiteral("DATA DE RECEBIMENTO"), QString());
        g.Campo(canhoto, 175, 29, 446, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
                QString());
        canhoto.Add(Element::Rect(g.U(620), 0, g.U(122), g.U(58)));
        canhoto.Add(
            g.Texto(620, 6, 122, 16, QStringLiteral("NF-e"), Arial(13, true, HAlign::Center)));
        canhoto.Add(g.Texto(620, 24, 122, 12, numero, Arial(9, false, HAlign::Center))
                        .Named("canhotoNumero"));
        canhoto.Add(g.Texto(620, 38, 122, 12, serie, Arial(9, false, HAlign::Center)));
    }
    Band corte;
    corte.height = g.U(12);
    for (double x = 0; x < kLargura; x += 8) {
        corte.Add(Element::Line(g.U(x), g.U(6), g.U(x + 4), g.U(6)));
    }
    const bool rodape = d.PosCanhoto == TPosRecibo::prRodape;
    if (!rodape) {
        r.title = canhoto;
        r.title.height += corte.height;
        for (Element e : corte.elements) {
            e.rect.translate(0, canhoto.height);
            r.title.Add(std::move(e));
        }
    }

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    cab.height = g.U(160);
    {
        TRLImage logo;
        const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
        cab.Add(Element::Rect(0, 0, g.U(234), g.U(88)));
        QRectF rNome(78, 8, 152, 28), rEnd(78, 38, 152, 46), rLogo(4, 9, 70, 70);
        bool mostraTextos = true;
        if (temLogo && d.ExpandeLogoMarca) {
            mostraTextos = false;
            logo.Left = 2;
            logo.Top = 2;
            logo.Width = 230;
            logo.Height = 84;
            TDFeReportFortes::AjustarLogo(logo, d.ExpandeLogoMarcaConfig());
            rLogo = QRectF(logo.Left, logo.Top, logo.Width, logo.Height);
        } else if (temLogo && d.LogoemCima) {
            rLogo = QRectF(4, 2, 226, 28);
            rNome = QRectF(4, 31, 226, 14);
            rEnd = QRectF(4, 47, 226, 0);
        } else if (!temLogo) {
            rNome = QRectF(4, 8, 226, 28);
            rEnd = QRectF(4, 38, 226, 0);
        }
        // The name reaches 2 above the address, the address 4 above the box's bottom.
        rNome.setBottom(rEnd.top() - 2);
        rEnd.setBottom(88 - 4);
        if (temLogo) {
            cab.Add(Element::Picture(g.U(rLogo.x()), g.U(rLogo.y()), g.U(rLogo.width()),
                                     g.U(rLogo.height()), logo.Picture)
                        .Named("logo"));
        }
        if (mostraTextos) {
            TextStyle nome = Arial(11, true, HAlign::Center);
            nome.wordWrap = true;
            cab.Add(g.Texto(rNome.x(), rNome.y(), rNome.width(), rNome.height(),
                            d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant), nome)
                        .Named("emitenteNome"));
            const auto& ee = n.Emit.EnderEmit;
            QString l1 = ee.xLgr.trimmed();
            if (ee.nro != QStringLiteral("0"))
                l1 += QStringLiteral(", ") + ee.nro;
            if (!ee.xCpl.isEmpty())
                l1 += QLatin1Char(' ') + ee.xCpl.trimmed();
            l1 += QStringLiteral(" - ") + ee.xBairro.trimmed();
            QStringList linhas{l1, ee.xMun + QLatin1Char('/') + ee.UF + QStringLiteral(" - CEP ") +
                                       FormatarCEPDANFE(ee.CEP)};
            if (!ee.fone.isEmpty())
                linhas << QStringLiteral("FONE: ") + FormatarFoneDANFE(ee.fone);
            if (!d.Site.isEmpty())
                linhas << d.Site;
            if (!d.Email.isEmpty())
                linhas << d.Email;
            TextStyle end = Arial(8, false, HAlign::Center);
            end.wordWrap = true;
            cab.Add(g.Texto(rEnd.x(), rEnd.y(), rEnd.width(), rEnd.height(),
                            linhas.join(QStringLiteral("\r\n")), end)
                        .Named("emitenteEndereco"));
        }
        // DANFE box.
        cab.Add(Element::Rect(g.U(233), 0, g.U(120), g.U(88)));
        cab.Add(g.Texto(233, 3, 120, 17, QStringLiteral("DANFE"), Arial(14, true, HAlign::Center)));
        cab.Add(g.Texto(233, 20, 120, 9, QStringLiteral("DOCUMENTO AUXILIAR DA"),
                        Arial(7, false, HAlign::Center)));
        cab.Add(g.Texto(233, 29, 120, 9, QStringLiteral("NOTA FISCAL ELETRÔNICA"),
                        Arial(7, false, HAlign::Center)));
        cab.Add(Element::Rect(g.U(240), g.U(40), g.U(18), g.U(16)));
        cab.Add(
            g.Texto(240, 41, 18, 14, TipoNFeToStr(n.Ide.tpNF), Arial(11, true, HAlign::Center)));
        cab.Add(g.Texto(262, 43, 90, 9, QStringLiteral("0 - ENTRADA   1 - SAÍDA"), Arial(7)));
        cab.Add(g.Texto(236, 59, 114, 10, numero, Arial(8, true, HAlign::Center)).Named("numero"));
        cab.Add(g.Texto(236, 69, 114, 10, serie, Arial(8, false, HAlign::Right)));
        cab.Add(Element::Text(g.U(236), g.U(78), g.U(114), g.U(9),
                              QStringLiteral("FOLHA [Page#]/[TotalPages#]"),
                              Arial(7, false, HAlign::Center))
                    .Named("folha"));
        // Key box.
        cab.Add(Element::Rect(g.U(352), 0, g.U(390), g.U(88)));
        cab.Add(Element::Barcode(g.U(354), g.U(3), g.U(386), g.U(30),
                                 platform::report::BarcodeType::Code128, LiteralText(chave))
                    .Named("codigoBarras"));
        cab.Add(Element::Line(g.U(352), g.U(35), g.U(742), g.U(35)));
        cab.Add(g.Texto(355, 36, 200, 8, QStringLiteral("CHAVE DE ACESSO"), Arial(7)));
        cab.Add(g.Texto(354, 46, 386, 13, util::FormatarChaveAcesso(chave),
                        Arial(9, true, HAlign::Center))
                    .Named("chave"));
        cab.Add(Element::Line(g.U(352), g.U(61), g.U(742), g.U(61)));
        cab.Add(g.Texto(354, 63, 386, 22,
                        QStringLiteral("Consulta de autenticidade no portal nacional da NF-e\r\n") +
                            d.PortalConsulta + QStringLiteral(" ou no site da Sefaz Autorizadora"),
                        [] {
                            TextStyle s = Arial(8, false, HAlign::Center);
                            s.wordWrap = true;
                            return s;
                        }())
                    .Named("consulta"));
        if (!dec.textoStatus.isEmpty()) {
            cab.Add(g.Texto(352, 6, 390, 24, dec.textoStatus, Arial(19, true, HAlign::Center))
                        .Named("status"));
        }
        g.Linha(cab, 87, {353, 390}, {QStringLiteral("NATUREZA DA OPERAÇÃO"), dec.tituloProtocolo},
                {n.Ide.natOp, dec.valorProtocolo}, {HAlign::Left, HAlign::Right});
        g.Linha(cab, 110, {291, 245, 208},
                {QStringLiteral("INSCRIÇÃO ESTADUAL"),
                 QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBSTITUTO TRIBUTÁRIO"),
                 QStringLiteral("CNPJ / CPF")},
                {n.Emit.IE, n.Emit.IEST, FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF)},
                {HAlign::Left, HAlign::Left, HAlign::Right});
        g.Linha(cab, 133, {403, 340},
                {QStringLiteral("CÓDIGO DO REGIME TRIBUTÁRIO"),
                 QStringLiteral("TIPO DE REGIME DE APURAÇÃO DO IBS E DA CBS")},
                {rtc.Emitente().CRT, rtc.Emitente().TipoRegimeApuracao});
    }

    // ---- blocks of page 1 ----
    auto um = std::make_shared<platform::report::ReportDataset>(QStringLiteral("UM"),
                                                                QStringList{QStringLiteral("X")});
    um->AppendRow({1});
    double alturaBlocos = 0;
    const auto bloco = [&](Band b) {
        alturaBlocos += Unidades(b.height) / fpEscala;
        DataBand db;
        db.dataset = QStringLiteral("UM");
        db.detail = std::move(b);
        r.masters.push_back(std::move(db));
    };
    const auto V = [](double v) { return TFxNFeDANFeRTC::FormatarValor(v); };
    const HAlign D = HAlign::Right;
    // Recipient.
    {
        Band b;
        g.Faixa(b, 2, QStringLiteral(" DESTINATÁRIO / REMETENTE"));
        const auto& ed = n.Dest.EnderDest;
        const QString endereco = EnderecoDANFE(ed.xLgr, ed.nro, ed.xCpl, QStringLiteral(" "));
        const TDateTime hora = n.Ide.dSaiEnt;
        const QTime t = platform::base::TDateTimeToTime(hora);
        g.Linha(b, 15, {450, 180, 113},
                {QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("CNPJ / CPF"),
                 QStringLiteral("DATA DE EMISSÃO")},
                {n.Dest.xNome,
                 n.Dest.idEstrangeiro.isEmpty() ? FormatarCNPJouCPFDANFE(n.Dest.CNPJCPF)
                                                : n.Dest.idEstrangeiro,
                 DataDANFE(n.Ide.dEmi)});
        g.Linha(b, 38, {370, 180, 81, 113},
                {QStringLiteral("ENDEREÇO"), QStringLiteral("BAIRRO / DISTRITO"),
                 QStringLiteral("CEP"), QStringLiteral("DATA DE ENTRADA / SAÍDA")},
                {endereco, ed.xBairro, FormatarCEPDANFE(ed.CEP), DataDANFE(n.Ide.dSaiEnt)});
        g.Linha(
            b, 61, {270, 150, 40, 171, 113},
            {QStringLiteral("MUNICÍPIO"), QStringLiteral("FONE / FAX"), QStringLiteral("UF"),
             QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("HORA DE SAÍDA")},
            {ed.xMun, FormatarFoneDANFE(ed.fone), ed.UF, n.Dest.IE,
             hora != 0 && t != QTime(0, 0) ? t.toString(QStringLiteral("hh:mm:ss")) : QString()});
        b.height = g.U(86);
        bloco(std::move(b));
    }
    const auto local = [&](const QString& titulo, const auto& l) {
        if (l.xLgr.isEmpty())
            return;
        Band b;
        g.Faixa(b, 2, titulo);
        const QString endereco = EnderecoDANFE(l.xLgr, l.nro, l.xCpl, QStringLiteral(" - "));
        g.Linha(b, 15, {450, 180, 113},
                {QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("CNPJ / CPF"),
                 QStringLiteral("INSCRIÇÃO ESTADUAL")},
                {l.xNome, FormatarCNPJouCPFDANFE(l.CNPJCPF), l.IE});
        g.Linha(b, 38, {450, 180, 113},
                {QStringLiteral("ENDEREÇO"), QStringLiteral("BAIRRO / DISTRITO"),
                 QStringLiteral("CEP")},
                {endereco, l.xBairro, FormatarCEPDANFE(l.CEP)});
        g.Linha(b, 61, {450, 180, 113},
                {QStringLiteral("MUNICÍPIO"), QStringLiteral("FONE / FAX"), QStringLiteral("UF")},
                {l.xMun, FormatarFoneDANFE(l.fone), l.UF});
        b.height = g.U(86);
        bloco(std::move(b));
    };
    local(QStringLiteral(" INFORMAÇÕES DO LOCAL DE RETIRADA"), n.Retirada);
    local(QStringLiteral(" INFORMAÇÕES DO LOCAL DE ENTREGA"), n.Entrega);
    // Invoice and instalments (every one of them).
    {
        const bool F = !n.Cobr.Fat.nFat.isEmpty() && d.ExibeCampoFatura;
        const bool Dp = rtc.ExibeFatura() && d.ExibeCampoDuplicata;
        if (F || Dp) {
            Band b;
            g.Faixa(b, 2, QStringLiteral(" FATURA / DUPLICATAS"));
            double y = 15;
            if (F) {
                g.Campo(b, 0, y, 186, QStringLiteral("DADOS DA FATURA - NÚMERO"), n.Cobr.Fat.nFat);
                g.Campo(b, 185, y, 185, QStringLiteral("VALOR ORIGINAL"),
                        V(n.Cobr.Fat.vOrig.ToDouble()), D);
                g.Campo(b, 369, y, 185, QStringLiteral("VALOR DESCONTO"),
                        V(n.Cobr.Fat.vDesc.ToDouble()), D);
                g.Campo(b, 553, y, kLargura - 553, QStringLiteral("VALOR LÍQUIDO"),
                        V(n.Cobr.Fat.vLiq.ToDouble()), D);
                y = 38;
            }
            int mostradas = 0;
            if (Dp) {
                for (int i = 0; i < n.Cobr.Dup.Count(); ++i) {
                    const auto& dup = n.Cobr.Dup.Items(i);
                    const double x = 246.0 * (i % 3);
                    const double top = y + 23.0 * (i / 3);
                    g.Campo(b, x, top, 98, QStringLiteral("FATURA/DUPLICATA"), dup.nDup,
                            HAlign::Left, QStringLiteral("duplicata"));
                    g.Campo(b, x + 97, top, 70, QStringLiteral("VENCIMENTO"), DataDANFE(dup.dVenc));
                    g.Campo(b, x + 166, top, i % 3 == 2 ? kLargura - (x + 166) : 81,
                            QStringLiteral("VALOR"), V(dup.vDup.ToDouble()), D);
                }
                mostradas = n.Cobr.Dup.Count();
            }
            dec.bandaFatura = y + std::ceil(mostradas / 3.0) * 23 + 1;
            b.height = g.U(dec.bandaFatura);
            bloco(std::move(b));
        }
    }
    // Payments (every group).
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        Band b;
        g.Faixa(b, 2, QStringLiteral(" PAGAMENTO"));
        for (int i = 0; i < n.pag.Count(); ++i) {
            const auto& p = n.pag.Items(i);
            const double x = 246.0 * (i % 3);
            const double top = 15 + 23.0 * (i / 3);
            g.Campo(b, x, top, 167, QStringLiteral("FORMA DE PAGAMENTO"),
                    TipoPagamentoToDescricao(p.tPag, p.xPag));
            g.Campo(b, x + 166, top, i % 3 == 2 ? kLargura - (x + 166) : 81,
                    QStringLiteral("VALOR"), V(p.vPag.ToDouble()), D);
        }
        dec.bandaPagamento = std::ceil(n.pag.Count() / 3.0) * 23 + 16;
        b.height = g.U(dec.bandaPagamento);
        bloco(std::move(b));
    }
    // Totals.
    {
        const auto tn = rtc.TotalNota();
        Band b;
        g.Faixa(b, 2, QStringLiteral(" TOTAL DOS PRODUTOS E TOTAL DA NOTA"));
        g.Linha(b, 15, {149, 149, 149, 149, 150},
                {QStringLiteral("VALOR TOTAL DOS PRODUTOS"), QStringLiteral("VALOR DO FRETE"),
                 QStringLiteral("VALOR DO SEGURO"), QStringLiteral("DESCONTO"),
                 QStringLiteral("OUTRAS DESPESAS")},
                {V(tn.vProd), V(tn.vFrete), V(tn.vSeg), V(tn.vDesc), V(tn.vOutro)},
                {D, D, D, D, D});
        g.Campo(b, 0, 38, kLargura, QStringLiteral("VALOR TOTAL DA NOTA"), V(tn.vNF), D,
                QStringLiteral("totalNota"));
        b.height = g.U(63);
        bloco(std::move(b));
    }
    const auto ti = rtc.TotalICMSIPI();
    {
        Band b;
        g.Faixa(b, 2, QStringLiteral(" TOTAL DO ICMS / IPI"));
        g.Linha(b, 15, {149, 149, 149, 149, 150},
                {QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
                 QStringLiteral("BASE DE CÁLCULO DO ICMS ST"), QStringLiteral("VALOR DO ICMS ST"),
                 QStringLiteral("VALOR DO IPI")},
                {V(ti.vBC), V(ti.vICMS), V(ti.vBCST), V(ti.vST), V(ti.vIPI)}, {D, D, D, D, D});
        b.height = g.U(40);
        bloco(std::move(b));
    }
    const auto linhaSemFaixa = [&](const QStringList& titulos, const std::vector<double>& v) {
        Band b;
        QStringList valores;
        for (double x : v)
            valores << V(x);
        g.Linha(b, -1, {186, 186, 186, 186}, titulos, valores, {D, D, D, D});
        b.height = g.U(23);
        bloco(std::move(b));
    };
    dec.fcpDifal = ti.ExibeFCPDifal;
    if (ti.ExibeFCPDifal) {
        linhaSemFaixa({QStringLiteral("VALOR DO FCP"), QStringLiteral("VALOR DO FCP RETIDO POR ST"),
                       QStringLiteral("VALOR DO DIFAL NA UF DE DESTINO"),
                       QStringLiteral("VALOR DO FCP NA UF DE DESTINO")},
                      {ti.vFCP, ti.vFCPST, ti.vICMSUFDest, ti.vFCPUFDest});
    }
    dec.monoICMS = ti.ExibeMonofasico;
    if (ti.ExibeMonofasico) {
        linhaSemFaixa(
            {QStringLiteral("BC DO ICMS MONOFÁSICO"), QStringLiteral("VALOR DO ICMS MONOFÁSICO"),
             QStringLiteral("BC DO ICMS MONOFÁSICO POR RETENÇÃO"),
             QStringLiteral("VALOR DO ICMS MONOFÁSICO POR RETENÇÃO")},
            {ti.qBCMono, ti.vICMSMono, ti.qBCMonoReten, ti.vICMSMonoReten});
    }
    const auto tr = rtc.TotalIBSCBSIS();
    {
        Band b;
        g.Faixa(b, 2, QStringLiteral(" TOTAL DO IBS / CBS / IS"));
        g.Linha(
            b, 15, {186, 186, 186, 186},
            {QStringLiteral("VALOR DA CBS"), QStringLiteral("VALOR DO IBS UF"),
             QStringLiteral("VALOR DO IBS MUNICÍPIO"), QStringLiteral("VALOR DO IMPOSTO SELETIVO")},
            {V(tr.vCBS), V(tr.vIBSUF), V(tr.vIBSMun), V(tr.vIS)}, {D, D, D, D});
        b.height = g.U(40);
        bloco(std::move(b));
    }
    dec.monoIBSCBS = tr.ExibeMonofasico;
    if (tr.ExibeMonofasico) {
        linhaSemFaixa(
            {QStringLiteral("VALOR DO IBS MONOFÁSICO"), QStringLiteral("VALOR DA CBS MONOFÁSICA"),
             QStringLiteral("VALOR DO IBS MONOFÁSICO POR RETENÇÃO"),
             QStringLiteral("VALOR DA CBS MONOFÁSICA POR RETENÇÃO")},
            {tr.vIBSMono, tr.vCBSMono, tr.vIBSMonoReten, tr.vCBSMonoReten});
    }
    const auto iss = rtc.ISSQN();
    dec.issqn = iss.Exibe;
    if (iss.Exibe) {
        Band b;
        g.Faixa(b, 2, QStringLiteral(" CÁLCULO DO ISSQN"));
        g.Linha(b, 15, {186, 186, 186, 186},
                {QStringLiteral("INSCRIÇÃO MUNICIPAL"), QStringLiteral("VALOR TOTAL DOS SERVIÇOS"),
                 QStringLiteral("BASE DE CÁLCULO DO ISSQN"), QStringLiteral("VALOR DO ISSQN")},
                {iss.IM, V(iss.vServ), V(iss.vBC), V(iss.vISS)}, {HAlign::Left, D, D, D});
        b.height = g.U(40);
        bloco(std::move(b));
    }
    dec.transporte = rtc.ExibeTransporte();
    if (dec.transporte) {
        const auto& t = n.Transp;
        Band b;
        g.Faixa(b, 2, QStringLiteral(" TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        bool ok = false;
        const TVersaoDF versao = DblToVersaoDF(ok, n.infNFe.Versao);
        g.Linha(
            b, 15, {250, 130, 90, 90, 40, 142},
            {QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("FRETE POR CONTA"),
             QStringLiteral("CÓDIGO ANTT"), QStringLiteral("PLACA DO VEÍCULO"),
             QStringLiteral("UF"), QStringLiteral("CNPJ / CPF")},
            {t.Transporta.xNome, ModalidadeFreteToDescricao(t.modFrete, versao), t.veicTransp.RNTC,
             t.veicTransp.placa, t.veicTransp.UF, FormatarCNPJouCPFDANFE(t.Transporta.CNPJCPF)});
        g.Linha(b, 38, {380, 200, 40, 122},
                {QStringLiteral("ENDEREÇO"), QStringLiteral("MUNICÍPIO"), QStringLiteral("UF"),
                 QStringLiteral("INSCRIÇÃO ESTADUAL")},
                {t.Transporta.xEnder, t.Transporta.xMun, t.Transporta.UF, t.Transporta.IE});
        // The volume row: one line per volume in each memo.
        const int vols = std::max(1, t.Vol.Count());
        const double alturaMemo = vols * 12.0;
        QStringList colunas[6];
        for (int i = 0; i < t.Vol.Count(); ++i) {
            const auto& v = t.Vol.Items(i);
            const auto peso = [](Currency p) {
                return p > Currency() ? platform::report::FormatFloat(
                                            QStringLiteral(",0.000"), p,
                                            platform::base::TFormatSettings::Brazilian())
                                      : QString();
            };
            colunas[0] << (v.qVol > 0 ? QString::number(v.qVol) : QString());
            colunas[1] << v.esp;
            colunas[2] << v.marca;
            colunas[3] << v.nVol;
            colunas[4] << peso(v.pesoB);
            colunas[5] << peso(v.pesoL);
        }
        const QStringList titulos = {"QUANTIDADE", "ESPÉCIE",    "MARCA",
                                     "NUMERAÇÃO",  "PESO BRUTO", "PESO LÍQUIDO"};
        const std::vector<double> larguras = {100, 150, 150, 120, 112, 116};
        double x = 0;
        for (int c = 0; c < 6; ++c) {
            const double w = c == 5 ? kLargura - x : larguras[static_cast<size_t>(c)];
            b.Add(Element::Rect(g.U(x), g.U(61), g.U(w), g.U(10 + alturaMemo + 1)));
            b.Add(g.Texto(x + 2, 62, w - 4, 8, titulos[c], Arial(7)));
            TextStyle s = Arial(10, false, c == 0 || c >= 4 ? HAlign::Right : HAlign::Left);
            b.Add(g.Texto(x + 3, 71, w - 6, alturaMemo, colunas[c].join(QStringLiteral("\r\n")), s)
                      .Named(QStringLiteral("volumes")));
            x += w - 1;
        }
        b.height = g.U(61 + 10 + alturaMemo + 2);
        bloco(std::move(b));
    }

    // ---- item titles, banners and items ----
    DataBand itens;
    itens.dataset = QStringLiteral("ITENS");
    itens.repeatHeader = true;
    itens.repeatHeaderToEnd = true;
    Band& ci = itens.header;
    double y0 = 0;
    if (!dec.faixa.isEmpty()) {
        Element e = g.Texto(0, 2, kLargura, 20, dec.faixa, Arial(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(std::move(e).Named("faixa"));
        y0 = 24;
    }
    if (!dec.contingencia.isEmpty()) {
        Element e = g.Texto(0, y0, kLargura, 20, dec.contingencia, Arial(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(std::move(e).Named("avisoContingencia"));
        y0 += 21;
        if (!entradaContingencia.isEmpty()) {
            ci.Add(
                g.Texto(0, y0, kLargura, 12, entradaContingencia, Arial(9, false, HAlign::Center)));
            y0 += 14;
        }
    }
    {
        Element t1 = g.Texto(0, y0 + 1, kLargura, 14,
                             QStringLiteral(" DADOS DOS PRODUTOS / SERVIÇOS"), Arial(9, true));
        Element t2 = g.Texto(0, y0 + 1, kLargura, 14,
                             QStringLiteral(" CONTINUAÇÃO DOS DADOS DOS PRODUTOS / SERVIÇOS"),
                             Arial(9, true));
        for (Element* e : {&t1, &t2}) {
            e->fill = kCinza;
            e->frame = true;
            e->style.vAlign = platform::report::VAlign::Center;
        }
        t1.printWhen = pagina1;
        t2.printWhen = [](const BandContext& c) { return c.Page() > 1; };
        ci.Add(t1.Named("faixaItens"));
        ci.Add(t2.Named("faixaItens"));
        const std::vector<std::tuple<double, double, QString>> cols = {
            {0, 150, QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO")},
            {149, 47, QStringLiteral("CST /\nCFOP")},
            {195, 57, QStringLiteral("QTD / UN")},
            {251, 64, QStringLiteral("VLR UNIT")},
            {314, 65, QStringLiteral("VLR TOTAL")},
            {378, 95, QStringLiteral("BASES DE CÁLCULO")},
            {472, 122, QStringLiteral("ALÍQUOTAS")},
            {593, 149, QStringLiteral("VALOR DOS TRIBUTOS")}};
        for (const auto& [x, w, t] : cols) {
            TextStyle s = Arial(7, true, HAlign::Center);
            s.wordWrap = true;
            s.vAlign = platform::report::VAlign::Center;
            Element e = g.Texto(x, y0 + 15, w, 22, t, s);
            e.frame = true;
            ci.Add(std::move(e));
        }
        ci.height = g.U(y0 + 37);
    }
    const TextStyle cel = Arial(7);
    const double LB = 91, LA = 56, LV = 69;  // designed widths of the first pair labels
    QStringList campos = {"N", "XPROD", "CST", "CFOP", "QT", "VUN", "VTOT"};
    for (int i = 0; i < 4; ++i)
        campos << QStringLiteral("BR%1").arg(i) << QStringLiteral("BV%1").arg(i);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c)
            campos << QStringLiteral("AR%1%2").arg(k).arg(c)
                   << QStringLiteral("AV%1%2").arg(k).arg(c)
                   << QStringLiteral("VR%1%2").arg(k).arg(c)
                   << QStringLiteral("VV%1%2").arg(k).arg(c);
    auto dsItens =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("ITENS"), campos);
    for (int i = 0; i < rtc.QuantidadeItens(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        const TFxNFeDANFeRTCItem ri = rtc.Item(i);
        QString primeira = p.xProd;
        if (d.ExibeEANInformado() && !p.cEAN.isEmpty() && p.cEAN != QStringLiteral("SEM GTIN"))
            primeira = p.cEAN + QStringLiteral(" - ") + primeira;
        if (d.ImprimeCodigoProduto && !p.cProd.isEmpty())
            primeira = p.cProd + QStringLiteral(" - ") + primeira;
        QString detalhes = d.ManterXProd(n, i).mid(p.xProd.size());
        if (d.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente)
            detalhes = TfrlDANFeRLRetrato::InfAdProdSeparada(d, it.infAdProd) + detalhes;
        detalhes = detalhes.trimmed();
        if (detalhes.startsWith(QStringLiteral("- ")))
            detalhes = detalhes.mid(2).trimmed();
        QString desc = primeira;
        if (!detalhes.isEmpty())
            desc += QStringLiteral("\r\n") + detalhes;
        const QString classe = rtc.ClassificacaoItem(i);
        if (!classe.isEmpty())
            desc += QStringLiteral("\r\n") + classe;
        const auto [un, qt, vun] = TfrlDANFeRLRetrato::UnidadeDoItem(d, p);
        QString unidades = un.trimmed();
        unidades.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        unidades.replace(QLatin1Char('\n'), QStringLiteral("]\r\n["));
        QVector<QVariant> row = {i,
                                 desc,
                                 QStringLiteral("CST.....") + ri.CST,
                                 QStringLiteral("CFOP..") + ri.CFOP,
                                 qt + QStringLiteral("\r\n[") + unidades + QLatin1Char(']'),
                                 vun,
                                 V(p.vProd.ToDouble())};
        for (int k = 0; k < 4; ++k) {
            const QString v = V(ri.Bases[static_cast<size_t>(k)].Valor);
            row << ComPontos(ri.Bases[static_cast<size_t>(k)].Rotulo, v, cel, LB) << v;
        }
        for (int k = 0; k < 3; ++k) {
            for (int c = 0; c < 2; ++c) {
                const auto& a = ri.Aliquotas[static_cast<size_t>(2 * k + c)];
                const auto& t = ri.Valores[static_cast<size_t>(2 * k + c)];
                const QString av = TFxNFeDANFeRTC::FormatarAliquota(a.Valor);
                const QString tv = V(t.Valor);
                row << ComPontos(a.Rotulo, av, cel, LA) << av << ComPontos(t.Rotulo, tv, cel, LV)
                    << tv;
            }
        }
        dsItens->AppendRow(row);
    }
    {
        Band& b = itens.detail;
        b.height = g.U(38);
        b.Add(Element::Rect(0, 0, g.U(kLargura), g.U(38)).ToBandBottom().Named("bordaItem"));
        for (double x : {149.0, 195.0, 251.0, 314.0, 378.0, 472.0, 593.0})
            b.Add(Element::Line(g.U(x), 0, g.U(x), g.U(38)).ToBandBottom().Named("divisorItem"));
        const auto campo = [&](double x, double y, double w, const QString& f, HAlign h,
                               bool cresce = false) {
            TextStyle s = cel;
            s.hAlign = h;
            Element e =
                Element::Text(g.U(x), g.U(y), g.U(w), g.U(9), QStringLiteral("[%1]").arg(f), s);
            if (cresce)
                e.Stretch();
            b.Add(std::move(e).Named(f));
        };
        campo(2, 1, 145, QStringLiteral("XPROD"), HAlign::Left, true);
        campo(151, 1, 43, QStringLiteral("CST"), HAlign::Left);
        campo(151, 10, 43, QStringLiteral("CFOP"), HAlign::Left);
        campo(197, 1, 53, QStringLiteral("QT"), HAlign::Center, true);
        campo(253, 1, 60, QStringLiteral("VUN"), HAlign::Right, true);
        campo(316, 1, 61, QStringLiteral("VTOT"), HAlign::Right);
        for (int i = 0; i < 4; ++i) {
            campo(380, 1 + 9.0 * i, LB, QStringLiteral("BR%1").arg(i), HAlign::Left);
            campo(380, 1 + 9.0 * i, LB, QStringLiteral("BV%1").arg(i), HAlign::Right);
        }
        for (int k = 0; k < 3; ++k) {
            for (int c = 0; c < 2; ++c) {
                const double xa = c == 0 ? 474 : 536;
                const double xv = c == 0 ? 595 : 670;
                campo(xa, 1 + 9.0 * k, LA, QStringLiteral("AR%1%2").arg(k).arg(c), HAlign::Left);
                campo(xa, 1 + 9.0 * k, LA, QStringLiteral("AV%1%2").arg(k).arg(c), HAlign::Right);
                campo(xv, 1 + 9.0 * k, LV, QStringLiteral("VR%1%2").arg(k).arg(c), HAlign::Left);
                campo(xv, 1 + 9.0 * k, LV, QStringLiteral("VV%1%2").arg(k).arg(c), HAlign::Right);
            }
            b.Add(g.Texto(530, 1 + 9.0 * k, 6, 9, QStringLiteral("/"),
                          Arial(7, false, HAlign::Center)));
            b.Add(g.Texto(664, 1 + 9.0 * k, 6, 9, QStringLiteral("/"),
                          Arial(7, false, HAlign::Center)));
        }
    }
    if (n.Det.Count() > 0)
        r.masters.push_back(std::move(itens));

    // ---- additional data, QR code, footer and continuation ----
    const QString dados = d.ManterInformacoesDadosAdicionais(n);
    TextStyle memo = Arial(9);
    memo.wordWrap = true;
    dec.qrCode = rtc.ExibeQRCode();
    double alturaMemo = 74;
    if (d.ExpandirDadosAdicionaisAuto) {
        // Grown first, as far as page 1 leaves room after its bands and one item.
        const double precisa =
            Unidades(platform::report::MeasureTextHeight(memo, Mm(361 * fpEscala), dados)) /
                fpEscala +
            1;
        const double cliente =
            Unidades(r.page.height - r.page.marginTop - r.page.marginBottom) / fpEscala;
        const double ocupado = (rodape ? 0 : 70) + 160 + alturaBlocos + 37 + 38 + 102 + 12;
        const double cresce = std::min(precisa - alturaMemo, cliente - ocupado);
        if (cresce > 0)
            alturaMemo += cresce;
    }
    QString primeira, continuacao;
    TfrlDANFeRLRetrato::DividirTexto(dados, memo, 361 * fpEscala, alturaMemo * fpEscala, primeira,
                                     continuacao);
    continuacao = continuacao.trimmed();
    dec.dadosPrimeiraPagina = primeira;
    dec.continuacao = continuacao;
    const double extra = alturaMemo - 74;
    Band& rod = r.pageFooter;
    {
        const double larguraFaixa = dec.qrCode ? 611 : kLargura;
        std::vector<Element> pg1;
        Band tmp;
        g.Faixa(tmp, 0, QStringLiteral(" DADOS ADICIONAIS"), larguraFaixa);
        tmp.Add(Element::Rect(0, g.U(15), g.U(367), g.U(86 + extra)));
        tmp.Add(g.Texto(2, 16, 300, 8, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), Arial(7)));
        tmp.Add(
            Element::Text(g.U(3), g.U(25), g.U(361), g.U(alturaMemo), LiteralText(primeira), memo)
                .Named("dadosAdicionais"));
        const double larguraFisco = dec.qrCode ? 245 : kLargura - 366;
        tmp.Add(Element::Rect(g.U(366), g.U(15), g.U(larguraFisco), g.U(86 + extra)));
        tmp.Add(
            g.Texto(368, 16, larguraFisco - 4, 8, QStringLiteral("RESERVADO AO FISCO"), Arial(7)));
        tmp.Add(Element::Text(g.U(369), g.U(25), g.U(larguraFisco - 6), g.U(74 + extra),
                              LiteralText(n.procNFe.xMsg), memo)
                    .Named("dadosFisco"));
        if (dec.qrCode) {
            tmp.Add(Element::Rect(g.U(616), g.U(2), g.U(126), g.U(99 + extra)));
            Element t =
                g.Texto(616, 2, 126, 13, QStringLiteral("QR CODE"), Arial(9, true, HAlign::Center));
            t.fill = kCinza;
            tmp.Add(std::move(t));
            tmp.Add(Element::Line(g.U(616), g.U(15), g.U(742), g.U(15)));
            dec.qr = ImagemQRCode(rtc.QRCode());
            Element img = Element::Picture(g.U(616 + 20), g.U(18), g.U(86), g.U(80), dec.qr);
            tmp.Add(std::move(img).Named("qrCode"));
        }
        if (!dec.homologacao.isEmpty()) {
            tmp.Add(g.Texto(0, 45, kLargura, 24, dec.homologacao, Arial(19, true, HAlign::Center))
                        .Named("homologacao"));
        }
        for (Element& e : tmp.elements) {
            e.printWhen = pagina1;
            rod.Add(std::move(e));
        }
    }
    // The footer line on every page, under the additional data on page 1.
    const double yRodape = 102 + extra;
    const auto rodapeTexto = [&](double yy, const std::function<bool(const BandContext&)>& quando) {
        if (!d.Usuario.isEmpty()) {
            Element e =
                g.Texto(0, yy, kLargura / 2, 10,
                        QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                            d.MomentoImpressao().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                            QStringLiteral(" - ") + d.Usuario,
                        Arial(6));
            e.printWhen = quando;
            rod.Add(std::move(e).Named("usuario"));
        }
        if (!d.Sistema.isEmpty()) {
            Element e = g.Texto(kLargura / 2, yy, kLargura / 2, 10, d.Sistema,
                                Arial(6, false, HAlign::Right));
            e.printWhen = quando;
            rod.Add(std::move(e).Named("sistema"));
        }
    };
    rodapeTexto(yRodape, pagina1);
    rodapeTexto(yRodape, [](const BandContext& c) { return c.Page() > 1; });
    double yr = yRodape + 12;
    if (rodape) {
        for (Element e : corte.elements) {
            e.rect.translate(0, g.U(yr));
            e.printWhen = pagina1;
            rod.Add(std::move(e));
        }
        yr += 12;
        for (Element e : canhoto.elements) {
            e.rect.translate(0, g.U(yr));
            e.printWhen = pagina1;
            rod.Add(std::move(e));
        }
        yr += 58;
    }
    rod.height = g.U(yr);
    if (!continuacao.isEmpty()) {
        Band& s = r.summary;
        s.startNewPage = true;
        g.Faixa(s, 0, QStringLiteral(" CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
        const double h =
            Unidades(platform::report::MeasureTextHeight(memo, Mm(736 * fpEscala), continuacao)) /
            fpEscala;
        s.Add(Element::Rect(0, g.U(15), g.U(kLargura), g.U(h + 4)));
        s.Add(Element::Text(g.U(3), g.U(17), g.U(736), g.U(h + 1), LiteralText(continuacao), memo)
                  .Named("continuacao"));
        s.height = g.U(15 + h + 5);
    }
    fpQuantItens = n.Det.Count();

    platform::report::ReportData dadosRel;
    dadosRel.Add(um);
    dadosRel.Add(dsItens);
    return platform::report::PrepareReport(r, dadosRel);
}

}  // namespace dfe::nfe
