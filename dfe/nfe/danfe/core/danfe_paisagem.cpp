#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <QFileInfo>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/danfe/core/danfe_desenho.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/report/core/formatos_impressao.h"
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
using platform::report::VAlign;

const QColor kCinza(0xDD, 0xDD, 0xDD);
constexpr double kLarguraBanda = 998;   // bands of the designed layout
constexpr double kLarguraCanhoto = 57;  // stub strip
constexpr double kLarguraDivisao = 16;  // cut strip
constexpr double kColunaTitulo = 32;    // column of the turned block titles

// Builds the elements of the layout in layout units: the landscape's values, fields and block
// frames.
class Desenho : public DesenhoDANFE {
public:
    using DesenhoDANFE::DesenhoDANFE;

    // Block titles keep their size in Courier New.
    TextStyle TituloBloco() const { return Fonte(8, true, HAlign::Center, false); }
    // Field values: one point above the component's size, bold by Negrito.
    TextStyle Valor(HAlign h = HAlign::Left) const {
        TextStyle s = Fonte(9, d_.Fonte.Negrito, h);
        s.pointSize = d_.Fonte.TamanhoFonteDemaisCampos + 1;
        return s;
    }
    // Turned text reading upwards in its rectangle.
    Element Girado(double x, double y, double w, double h, const QString& t,
                   const TextStyle& s) const {
        return Texto(x, y, w, h, t, s).Rotated(90);
    }
    // A field: the title 1 below the row's top, the value on the row's bottom line; a
    // left-aligned value is narrower in PDF.
    void Campo(Band& b, double x, double top, double w, double L, const QString& titulo,
               const QString& valor, HAlign h = HAlign::Left, const QString& nome = {},
               double semFaixa = 0) const {
        b.Add(Texto(x + 3, top + 1, w - 6, 9, titulo, Titulo()).WithoutStrip(0, U(semFaixa)));
        const double largura = w - 8 - (h == HAlign::Left ? auxPDF_ : 0);
        b.Add(Texto(x + 4, top + L - 14, std::max(largura, 1.0), 13, valor, Valor(h))
                  .Named(nome)
                  .WithoutStrip(0, U(semFaixa)));
    }
    // The frame of a block with its column of turned titles.
    void Moldura(Band& b, double top, double altura, const QStringList& titulos,
                 const QString& nome = {}) const {
        b.Add(Caixa(0, top, kLarguraBanda, altura).Named(nome));
        b.Add(Linha(kColunaTitulo, top, kColunaTitulo, top + altura));
        const double largura = (kColunaTitulo - 4) / std::max<qsizetype>(titulos.size(), 1);
        for (qsizetype i = 0; i < titulos.size(); ++i) {
            b.Add(Girado(2 + static_cast<double>(i) * largura, top + 1, largura,
                         std::max(altura - 3, 1.0), titulos[i], TituloBloco())
                      .Named(QStringLiteral("tituloBloco")));
        }
    }
};

}  // namespace

platform::report::PreparedReport TfrlDANFeRLPaisagem::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    Decisoes& dec = decisoes_;
    dec = Decisoes{};
    platform::report::ReportDefinition& r = RLNFe.Layout;
    r = platform::report::ReportDefinition{};
    r.page.width = 297;
    r.page.height = 210;
    TDFeReportFortes::AjustarMargem(r, d);
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    RLNFe.Title = chave;
    r.name = chave;
    Desenho g(d, fpEscala, fpAuxDiferencaPDF);
    const double L = d.AltLinhaComun;
    const bool continuo = d.FormularioContinuo;
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };
    const auto depois = [](const BandContext& c) { return c.Page() > 1; };
    // The room the strips leave from page 2 on, and half of it (whole units).
    const double W = kLarguraCanhoto + kLarguraDivisao;
    const double W2 = std::floor(W / 2);
    dec.larguraFaixas = W;

    const SituacaoDANFE sit = LerSituacaoDANFE(d, n);
    dec.textoStatus = sit.textoStatus;
    dec.tituloProtocolo = sit.tituloProtocolo;
    dec.valorProtocolo = sit.valorProtocolo;
    dec.faixa = sit.faixa;
    dec.contingencia = sit.contingencia;
    dec.homologacao = sit.homologacao;
    dec.chaveContingencia = sit.chaveContingencia;

    const QString numero = QStringLiteral("Nº ") + d.NumeroDocumentoImpresso(n.Ide.nNF);
    const QString serie = QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie);

    // ---- stub and cut strips (page 1) ----
    {
        const bool direita = d.PosCanhoto == TPosRecibo::prRodape;
        r.sideStrip.width = g.U(W);
        r.sideStrip.right = direita;
        r.sideStrip.firstPageOnly = true;
        Band& s = r.sideStrip.band;
        const double H = Unidades(r.page.height - r.page.marginTop - r.page.marginBottom) /
                         std::max(fpEscala, 1e-9);
        const double cx = direita ? kLarguraDivisao : 0;  // stub
        const double dx = direita ? 0 : kLarguraCanhoto;  // cut
        const double lv = d.ExibeResumoCanhoto ? 25 : 15;
        dec.linhaCanhoto = lv;
        if (!continuo) {
            s.Add(g.Caixa(cx, 0, kLarguraCanhoto, H).Named("canhotoMoldura"));
            s.Add(g.Linha(cx, 138, cx + kLarguraCanhoto, 138));
            s.Add(g.Linha(cx + lv, 138, cx + lv, H).Named("canhotoLinha"));
            s.Add(g.Linha(cx + lv, 617, cx + kLarguraCanhoto, 617));
            s.Add(g.Girado(cx + 2, 2, 16, 134, QStringLiteral("NF-e"),
                           g.Fonte(13, true, HAlign::Center, false)));
            const QString sentenca =
                QStringLiteral(
                    "RECEBEMOS DE %1 OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL "
                    "INDICADO AO LADO")
                    .arg(n.Emit.xNome);
            const double larguraSentenca = d.ExibeResumoCanhoto ? 11 : lv - 2;
            s.Add(
                g.Girado(cx + 1, 140, larguraSentenca, H - 142, sentenca, g.Titulo(HAlign::Center))
                    .Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                const TResumoCanhoto resumo{d.TextoResumoCanhoto, DataDANFE(n.Ide.dEmi),
                                            n.Dest.xNome, FormatarMoedaDANFE(n.Total.ICMSTot.vNF)};
                s.Add(ResumoCanhoto(
                          g.Girado(cx + 12, 140, 12, H - 142, QString(), g.Titulo(HAlign::Center)),
                          resumo)
                          .Named("resumo"));
            }
            s.Add(g.Girado(cx + lv + 3, 140, 12, 617 - 142,
                           QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), g.Titulo())
                      .Named("canhotoAssinatura"));
            s.Add(g.Girado(cx + lv + 3, 619, 12, H - 621, QStringLiteral("DATA DE RECEBIMENTO"),
                           g.Titulo())
                      .Named("canhotoData"));
            for (double y = 0; y < H; y += 8) {
                s.Add(g.Linha(dx + 8, y, dx + 8, std::min(y + 4, H)));
            }
        }
        s.Add(g.Girado(cx + 19, 2, 17, 134, numero, g.Fonte(13, true, HAlign::Center, false))
                  .Named("canhotoNumero"));
        s.Add(g.Girado(cx + 37, 2, 17, 134, serie, g.Fonte(13, false, HAlign::Center, false))
                  .Named("canhotoSerie"));
    }

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    const double T = 105;
    cab.height = g.U(T + 2 * L + 1 + 2);
    TRLImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    if (!continuo) {
        cab.Add(g.Caixa(0, 0, 465, T));
        cab.Add(g.Texto(3, 3, 300, 9, QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"), g.Titulo()));
        const bool expandida = d.ExpandeLogoMarca && temLogo;
        if (temLogo) {
            const double wl = expandida ? 450 : 100;
            cab.Add(Element::Picture(g.U(8), g.U(expandida ? 4 : 16), g.U(wl),
                                     g.U(expandida ? 98 : 84), logo.Picture)
                        .Named("logo"));
        }
        if (!expandida) {
            const double x = temLogo ? 112 : 8;
            const double w = 465 - x - 8;
            TextStyle nomeFonte = g.Fonte(11, true, HAlign::Center);
            nomeFonte.pointSize = TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteRazaoSocial);
            nomeFonte.wordWrap = true;
            cab.Add(
                g.Texto(x, 14, w, 30, d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant), nomeFonte)
                    .Named("emitenteNome"));
            const auto& ee = n.Emit.EnderEmit;
            QString l1 = ee.xLgr.trimmed();
            if (ee.nro != QStringLiteral("0")) {
                l1 += QStringLiteral(", ") + ee.nro;
            }
            if (!ee.xCpl.trimmed().isEmpty()) {
                l1 += QLatin1Char(' ') + ee.xCpl.trimmed();
            }
            l1 += QStringLiteral(" - ") + ee.xBairro.trimmed() + QStringLiteral(" CEP:") +
                  FormatarCEPImpresso(ee.CEP) + QStringLiteral(" - ") + ee.xMun +
                  QStringLiteral(" - ") + ee.UF;
            const QStringList endereco = QStringList{l1} + ContatosEmitenteDANFE(d, n);
            TextStyle endFonte = g.Fonte(9, d.Fonte.Negrito);
            endFonte.pointSize =
                d.Fonte.TamanhoFonteEndereco < 1 ? 7 : d.Fonte.TamanhoFonteEndereco;
            endFonte.wordWrap = true;
            cab.Add(g.Texto(x, 46, w, T - 48, endereco.join(QStringLiteral("\r\n")), endFonte)
                        .Named("emitenteEndereco"));
        }
        cab.Add(g.Caixa(465, 0, 145, T));
        cab.Add(
            g.Texto(465, 3, 145, 19, QStringLiteral("DANFE"), g.Fonte(16, true, HAlign::Center)));
        cab.Add(
            g.Texto(465, 22, 145, 11, QStringLiteral("DOCUMENTO AUXILIAR DA"), g.TituloBloco()));
        cab.Add(
            g.Texto(465, 32, 145, 11, QStringLiteral("NOTA FISCAL ELETRÔNICA"), g.TituloBloco()));
        cab.Add(g.Texto(475, 46, 80, 13, QStringLiteral("0 - ENTRADA"), g.Fonte(11)));
        cab.Add(g.Texto(475, 60, 80, 13, QStringLiteral("1 - SAÍDA"), g.Fonte(11)));
        cab.Add(g.Caixa(570, 46, 25, 25));
        cab.Add(g.Caixa(610, 0, 387, T).Named("caixaChave").WithoutStrip(0, g.U(W)));
        cab.Add(g.Linha(610, 42, 997, 42).WithoutStrip(0, g.U(W)));
        cab.Add(g.Linha(610, 68, 997, 68).WithoutStrip(0, g.U(W)));
        cab.Add(g.Texto(614, 44, 200, 9, QStringLiteral("CHAVE DE ACESSO"), g.Titulo()));
    }
    cab.Add(g.Texto(570, 48, 25, 21, TipoNFeToStr(n.Ide.tpNF), g.Fonte(16, true, HAlign::Center))
                .Named("entradaSaida"));
    {
        TextStyle s = g.Fonte(13, true, HAlign::Center);
        if (d.Fonte.Nome == TNomeFonte::nfCourierNew) {
            s.pointSize -= 2;
        }
        cab.Add(g.Texto(465, d.Fonte.Nome == TNomeFonte::nfCourierNew ? 75 : 74, 145, 16, numero, s)
                    .Named("numero"));
    }
    cab.Add(g.Texto(470, 91, 70, 12, serie, g.Fonte(9)).Named("serie"));
    cab.Add(Element::Text(g.U(540), g.U(91), g.U(68), g.U(12),
                          QStringLiteral("FL. [Page#]/[TotalPages#]"), g.Fonte(9))
                .Named("folha"));
    // The key, held by the barcode: a text too wide shrinks a point at a time.
    TextStyle chaveFonte = g.Fonte(9, true, HAlign::Center);
    const QString chaveFormatada = util::FormatarChaveAcesso(chave);
    while (chaveFonte.pointSize > 1 &&
           Unidades(platform::report::MeasureTextWidth(chaveFonte, chaveFormatada)) + 10 > 383) {
        chaveFonte.pointSize -= 1;
    }
    cab.Add(g.Texto(612, 54, 383, 12, chaveFormatada, chaveFonte)
                .Named("chave")
                .WithoutStrip(g.U(W2), 0));
    cab.Add(CodigoBarrasChave(g.U(610 + (387 - 254) / 2.0), g.U(4), g.U(254), g.U(35), chave)
                .Named("codigoBarras")
                .WithoutStrip(g.U(W2), 0));
    if (!sit.chaveContingencia.isEmpty()) {
        cab.Add(CodigoBarrasChave(g.U(610 + (387 - 286) / 2.0), g.U(70), g.U(286), g.U(32),
                                  sit.chaveContingencia)
                    .Named("codigoBarrasFS")
                    .WithoutStrip(g.U(W2), 0));
    } else if (sit.linhasConsulta) {
        cab.Add(g.Texto(612, 70, 383, 14,
                        QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"),
                        g.Fonte(11, false, HAlign::Center))
                    .Named("consulta")
                    .WithoutStrip(g.U(W2), 0));
        cab.Add(g.Texto(612, 86, 383, 14,
                        d.PortalConsulta + QStringLiteral(" ou no site da Sefaz autorizadora"),
                        g.Fonte(11, false, HAlign::Center))
                    .Named("consulta")
                    .WithoutStrip(g.U(W2), 0));
    }
    if (!sit.textoStatus.isEmpty()) {
        cab.Add(g.Texto(610, 10, 387, 24, sit.textoStatus, g.Fonte(19, true, HAlign::Center))
                    .Named("status")
                    .WithoutStrip(g.U(W2), 0));
    }
    cab.Add(
        g.Caixa(0, T, kLarguraBanda, 2 * L + 1).Named("molduraNatureza").WithoutStrip(0, g.U(W)));
    cab.Add(g.Linha(0, T + L, kLarguraBanda, T + L).WithoutStrip(0, g.U(W)));
    cab.Add(g.Linha(636, T, 636, T + L + 1));
    g.Campo(cab, 0, T, 636, L, QStringLiteral("NATUREZA DE OPERAÇÃO"), n.Ide.natOp);
    g.Campo(cab, 636, T, 362, L, sit.tituloProtocolo, sit.valorProtocolo, HAlign::Left,
            QStringLiteral("protocolo"), W);
    cab.Add(g.Linha(332, T + L, 332, T + 2 * L + 1));
    cab.Add(g.Linha(664, T + L, 664, T + 2 * L + 1));
    g.Campo(cab, 0, T + L, 332, L, QStringLiteral("INSCRIÇÃO ESTADUAL"), n.Emit.IE);
    g.Campo(cab, 332, T + L, 332, L, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."),
            n.Emit.IEST);
    g.Campo(cab, 664, T + L, 334, L, QStringLiteral("CNPJ"), FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF),
            HAlign::Left, {}, W);

    // ---- blocks of page 1 ----
    auto um = DatasetBlocosDANFE();
    const auto bloco = [&](Band b) { AcrescentarBlocoDANFE(r, std::move(b)); };
    const double X0 = kColunaTitulo;
    // Recipient.
    {
        Band b;
        const double F = 0;
        g.Moldura(b, F, 3 * L + 1, {QStringLiteral("DESTINATÁRIO"), QStringLiteral("/ REMETENTE")});
        b.Add(g.Linha(X0, F + L, kLarguraBanda, F + L));
        b.Add(g.Linha(X0, F + 2 * L, kLarguraBanda, F + 2 * L));
        const double r1 = F, r2 = F + L, r3 = F + 2 * L;
        b.Add(g.Linha(738, r1, 738, r2));
        for (double x : {586.0, 790.0})
            b.Add(g.Linha(x, r2, x, r3));
        for (double x : {500.0, 681.0, 738.0})
            b.Add(g.Linha(x, r3, x, F + 3 * L + 1));
        b.Add(g.Linha(879, F, 879, F + 3 * L + 1));
        PosicionarCamposDANFE(
            g, b, L, ValoresDestinatarioDANFE(n),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), X0, r1, 738 - X0},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 738, r1, 141, HAlign::Center},
             {"dEmi", QStringLiteral("DATA DA EMISSÃO"), 879, r1, 119, HAlign::Center},
             {"endereco", QStringLiteral("ENDEREÇO"), X0, r2, 586 - X0},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 586, r2, 204},
             {"CEP", QStringLiteral("CEP"), 790, r2, 89, HAlign::Center},
             {"dSaiEnt", QStringLiteral("DATA SAÍDA / ENTRADA"), 879, r2, 119, HAlign::Center},
             {"xMun", QStringLiteral("MUNICÍPIO"), X0, r3, 500 - X0},
             {"fone", QStringLiteral("FONE / FAX"), 500, r3, 181},
             {"UF", QStringLiteral("UF"), 681, r3, 57, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 738, r3, 141},
             {"hSaida", QStringLiteral("HORA DA SAÍDA"), 879, r3, 119, HAlign::Center}});
        b.height = g.U(F + 3 * L + 1 + 2);
        bloco(std::move(b));
    }
    // Pickup and delivery places: only with a street.
    const auto local = [&](const QString& titulo, const auto& l) {
        if (l.xLgr.isEmpty())
            return;
        Band b;
        g.Moldura(b, 0, 66, {QStringLiteral("INFORMAÇÕES"), titulo});
        b.Add(g.Linha(X0, 33, kLarguraBanda, 33));
        for (double x : {600.0, 760.0, 879.0})
            b.Add(g.Linha(x, 0, x, 33));
        for (double x : {500.0, 681.0, 790.0, 940.0})
            b.Add(g.Linha(x, 33, x, 66));
        PosicionarCamposDANFE(
            g, b, 33, ValoresLocalDANFE(l),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), X0, 0, 600 - X0},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 600, 0, 160, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 760, 0, 119},
             {"fone", QStringLiteral("TELEFONE / FAX"), 879, 0, 119},
             {"endereco", QStringLiteral("ENDEREÇO"), X0, 33, 500 - X0},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 500, 33, 181},
             {"CEP", QStringLiteral("CEP"), 681, 33, 109, HAlign::Center},
             {"xMun", QStringLiteral("MUNICÍPIO"), 790, 33, 150},
             {"UF", QStringLiteral("UF"), 940, 33, 58, HAlign::Center}});
        b.height = g.U(66 + 2);
        bloco(std::move(b));
    };
    local(QStringLiteral("DE RETIRADA"), n.Retirada);
    local(QStringLiteral("DE ENTREGA"), n.Entrega);
    // Invoice.
    {
        const bool v4 = n.infNFe.Versao >= 4;
        const bool comFatura = !n.Cobr.Fat.nFat.isEmpty();
        const FaturaDANFE fatura = LerFaturaDANFE(d, n);
        const QString& pagamento = fatura.pagamento;
        if (fatura.visivel) {
            Band b;
            g.Moldura(b, 0, L + 4, {QStringLiteral("FATURA")});
            b.Add(g.Caixa(X0 + 1, 1, kLarguraBanda - X0 - 2, 10, kCinza));
            b.Add(g.Texto(X0 + 4, 1, 150, 9, v4 ? QString() : QStringLiteral("PAGAMENTO"),
                          g.Titulo()));
            b.Add(g.Texto(X0 + 4, L + 4 - 15, 250, 13, pagamento, g.Valor()));
            if (comFatura) {
                const auto par = [&](double x, const QString& t, const QString& v) {
                    b.Add(g.Texto(x, 1, 140, 9, t, g.Titulo()));
                    b.Add(g.Texto(x, L + 4 - 15, 140, 13, v, g.Valor()));
                };
                par(320, QStringLiteral("NÚMERO"), n.Cobr.Fat.nFat);
                par(540, QStringLiteral("VALOR ORIGINAL"), FormatarMoedaDANFE(n.Cobr.Fat.vOrig));
                par(700, QStringLiteral("VALOR DESCONTO"), FormatarMoedaDANFE(n.Cobr.Fat.vDesc));
                par(850, QStringLiteral("VALOR LÍQUIDO"), FormatarMoedaDANFE(n.Cobr.Fat.vLiq));
            }
            b.height = g.U(L + 4 + 2);
            bloco(std::move(b));
        }
    }
    // Grids of five to a row (instalments, payments), 15 slots each.
    const std::vector<double> divisores = {32, 225, 418, 611, 804};
    const auto grade = [&](const QString& titulo, const QString& tituloCurto,
                           const QStringList& titulos, const std::vector<QStringList>& celulas,
                           QString& tituloUsado, double& alturaFrame, double& alturaBanda) {
        const int linhas = static_cast<int>((celulas.size() + 4) / 5);
        alturaFrame = linhas <= 1 ? 27 : 27 + 12.0 * (linhas - 1);
        alturaBanda = alturaFrame + 1;
        tituloUsado = celulas.size() <= 5 ? tituloCurto : titulo;
        Band b;
        b.Add(g.Caixa(0, 0, kLarguraBanda, alturaFrame).Named(titulo + "Moldura"));
        b.Add(g.Girado(2, 1, X0 - 4, alturaFrame - 2, tituloUsado, g.TituloBloco())
                  .Named(QStringLiteral("tituloBloco")));
        b.Add(g.Caixa(X0 + 1, 1, kLarguraBanda - X0 - 2, 10, kCinza));
        for (size_t c = 0; c < 5; ++c) {
            const double x = divisores[c] + 3;
            if (titulos.size() == 3) {
                b.Add(g.Texto(x, 1, 70, 9, titulos[0], g.Titulo()));
                b.Add(g.Texto(x + 72, 1, 55, 9, titulos[1], g.Titulo(HAlign::Right)));
                b.Add(g.Texto(x + 129, 1, 58, 9, titulos[2], g.Titulo(HAlign::Right)));
            } else {
                b.Add(g.Texto(x, 1, 100, 9, titulos[0], g.Titulo()));
                b.Add(g.Texto(x + 102, 1, 85, 9, titulos[1], g.Titulo(HAlign::Right)));
            }
            b.Add(g.Linha(divisores[c], 0, divisores[c], alturaFrame));
        }
        for (size_t i = 0; i < celulas.size(); ++i) {
            const double x = divisores[i % 5] + 3;
            const double y = 12 + 12.0 * static_cast<double>(i / 5);
            const QStringList& s = celulas[i];
            TextStyle v = g.Fonte(9);
            if (v.pointSize > d.Fonte.TamanhoFonteDemaisCampos + 1) {
                v = g.Valor();
            }
            if (s.size() == 3) {
                b.Add(g.Texto(x, y, 70, 12, s[0], v));
                TextStyle dir = v;
                dir.hAlign = HAlign::Right;
                b.Add(g.Texto(x + 72, y, 55, 12, s[1], dir));
                b.Add(g.Texto(x + 129, y, 58, 12, s[2], dir));
            } else {
                b.Add(g.Texto(x, y, 100, 12, s[0], v));
                TextStyle dir = v;
                dir.hAlign = HAlign::Right;
                b.Add(g.Texto(x + 102, y, 85, 12, s[1], dir));
            }
        }
        b.height = g.U(alturaBanda);
        bloco(std::move(b));
    };
    if (n.Cobr.Dup.Count() > 0 && d.ExibeCampoDuplicata) {
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(n.Cobr.Dup.Count(), 15); ++i) {
            const auto& dup = n.Cobr.Dup.Items(i);
            celulas.push_back({dup.nDup, DataDANFE(dup.dVenc), FormatarMoedaDANFE(dup.vDup)});
        }
        grade(QStringLiteral("DUPLICATA"), QStringLiteral("DUPL"),
              {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")},
              celulas, dec.tituloFatura, dec.alturaFatura, dec.bandaFatura);
    }
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(n.pag.Count(), 15); ++i) {
            const auto& p = n.pag.Items(i);
            celulas.push_back(
                {TipoPagamentoToDescricao(p.tPag, p.xPag), FormatarMoedaDANFE(p.vPag)});
        }
        grade(QStringLiteral("PAGAMENTO"), QStringLiteral("PAGT"),
              {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")}, celulas, dec.tituloPagamento,
              dec.alturaPagamento, dec.bandaPagamento);
    }
    // Tax totals.
    {
        const auto& t = n.Total.ICMSTot;
        Band b;
        g.Moldura(b, 0, 2 * L + 1, {QStringLiteral("CÁLCULO"), QStringLiteral("DO IMPOSTO")});
        b.Add(g.Linha(X0, L, kLarguraBanda, L));
        const bool aprox = ExibeTributosAproximadosDANFE(d, n);
        const double produtos = 792;
        std::vector<double> div;
        if (aprox) {
            div = {638};
            while (div.size() < 4)
                div.insert(div.begin(), div.front() - 152);
        } else {
            div = {produtos - 190};
            while (div.size() < 3)
                div.insert(div.begin(), div.front() - 190);
        }
        dec.divisoresImposto = div;
        QStringList titulos = {QStringLiteral("BASE DE CÁLCULO DO ICMS"),
                               QStringLiteral("VALOR DO ICMS"),
                               QStringLiteral("BASE CÁLC. ICMS SUBSTITUIÇÃO"),
                               QStringLiteral("VALOR DO ICMS SUBSTITUIÇÃO")};
        const QStringList valores = ValoresImpostoDANFE(n, aprox);
        if (aprox)
            titulos << QStringLiteral("VALOR APROXIMADO DOS TRIBUTOS");
        std::vector<double> inicios = {X0};
        inicios.insert(inicios.end(), div.begin(), div.end());
        inicios.push_back(produtos);
        for (size_t i = 0; i + 1 < inicios.size(); ++i) {
            if (i > 0)
                b.Add(g.Linha(inicios[i], 0, inicios[i], L).Named("divImposto"));
            g.Campo(b, inicios[i], 0, inicios[i + 1] - inicios[i], L, titulos[static_cast<int>(i)],
                    valores[static_cast<int>(i)], HAlign::Right);
        }
        b.Add(g.Linha(produtos, 0, produtos, 2 * L + 1));
        g.Campo(b, produtos, 0, kLarguraBanda - produtos, L,
                QStringLiteral("VALOR TOTAL DOS PRODUTOS"), FormatarMoedaDANFE(t.vProd),
                HAlign::Right);
        b.Add(g.Caixa(produtos, L, kLarguraBanda - produtos, L - 1, kCinza));
        const QStringList linha2 = {QStringLiteral("VALOR DO FRETE"),
                                    QStringLiteral("VALOR DO SEGURO"), QStringLiteral("DESCONTO"),
                                    QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS"),
                                    QStringLiteral("VALOR DO IPI")};
        const QStringList valores2 = ValoresImposto2DANFE(n);
        const std::vector<double> x2 = {X0, 184, 336, 488, 640, produtos};
        for (qsizetype i = 0; i < linha2.size(); ++i) {
            if (i > 0)
                b.Add(g.Linha(x2[i], L, x2[i], 2 * L + 1));
            g.Campo(b, x2[i], L, x2[i + 1] - x2[i], L, linha2[i], valores2[i], HAlign::Right);
        }
        g.Campo(b, produtos, L, kLarguraBanda - produtos, L, QStringLiteral("VALOR TOTAL DA NOTA"),
                FormatarMoedaDANFE(t.vNF), HAlign::Right, QStringLiteral("totalNota"));
        b.height = g.U(2 * L + 2);
        bloco(std::move(b));
    }
    // Carrier and volumes.
    {
        const auto& tr = n.Transp;
        const int volumes = tr.Vol.Count();
        const double alturaVolume = 12;
        const double extra = volumes > 1 ? (volumes - 1) * alturaVolume : 0;
        const double altura = 3 * L + 2 + extra;
        Band b;
        g.Moldura(b, 0, altura, {QStringLiteral("TRANSPORTADOR"), QStringLiteral("VOL. TRANSP.")},
                  QStringLiteral("transporteMoldura"));
        b.Add(g.Linha(X0, L, kLarguraBanda, L));
        b.Add(g.Linha(X0, 2 * L, kLarguraBanda, 2 * L));
        const std::vector<double> d1 = {X0, 444, 586, 686, 790, 834, kLarguraBanda};
        const QStringList& t1 = kTitulosTransportador1DANFE;
        const QStringList v1 =
            ValoresTransportador1DANFE(n, tr.Transporta.CNPJCPF.trimmed().isEmpty()
                                              ? QString()
                                              : FormatarCNPJouCPFDANFE(tr.Transporta.CNPJCPF));
        for (size_t i = 0; i + 1 < d1.size(); ++i) {
            if (i > 0)
                b.Add(g.Linha(d1[i], 0, d1[i], d1[i] == 790 ? 2 * L : L));
            g.Campo(b, d1[i], 0, d1[i + 1] - d1[i], L, t1[static_cast<int>(i)],
                    v1[static_cast<int>(i)], i == 5 ? HAlign::Center : HAlign::Left);
        }
        b.Add(g.Linha(528, L, 528, 2 * L));
        b.Add(g.Linha(834, 0, 834, altura));
        const std::vector<double> d2 = {X0, 528, 790, 834, kLarguraBanda};
        const QStringList& t2 = kTitulosTransportador2DANFE;
        const QStringList v2 = ValoresTransportador2DANFE(n);
        for (size_t i = 0; i + 1 < d2.size(); ++i) {
            g.Campo(b, d2[i], L, d2[i + 1] - d2[i], L, t2[static_cast<int>(i)],
                    v2[static_cast<int>(i)]);
        }
        const std::vector<double> d3 = {X0, 151, 327, 497, 668, 834, kLarguraBanda};
        const QStringList& t3 = kTitulosVolumesDANFE;
        const std::vector<HAlign>& a3 = kAlinhamentosVolumesDANFE;
        for (size_t i = 0; i + 1 < d3.size(); ++i) {
            if (i > 0 && d3[i] != 834)
                b.Add(g.Linha(d3[i], 2 * L, d3[i], altura));
            b.Add(g.Texto(d3[i] + 3, 2 * L + 1, d3[i + 1] - d3[i] - 6, 9, t3[static_cast<int>(i)],
                          g.Titulo()));
        }
        for (int v = 0; v < volumes; ++v) {
            const QStringList vals = ValoresVolumeDANFE(tr.Vol.Items(v));
            const double y = 3 * L - 14 + v * alturaVolume;
            for (size_t i = 0; i + 1 < d3.size(); ++i) {
                b.Add(g.Texto(d3[i] + 4, y, d3[i + 1] - d3[i] - 8, 13, vals[static_cast<int>(i)],
                              g.Valor(a3[i]))
                          .Named(QStringLiteral("volume%1").arg(v)));
            }
        }
        b.height = g.U(altura + 2);
        bloco(std::move(b));
    }

    // ---- item grid ----
    const double LC = d.LarguraCodProd;
    const bool ean = d.ExibeEAN();
    dec.exibeEAN = ean;
    const bool desconto = d.ManterColunaDesconto(n.Total.ICMSTot.vDesc.ToDouble());
    dec.descontoVisivel = desconto;
    // The net value is this print's own choice: the component keeps its setting.
    const bool totalLiquido = d.ImprimeTotalLiquido && !d.ImprimeDescPorPercentual;
    dec.totalLiquido = totalLiquido;
    constexpr double P = 364;  // the right panel
    double xq = 124, wq = 51, xu = 182, wu = 62, xt = 247, wt = 43;
    double du = 180, dt = 244;
    if (!desconto) {
        const double direita = 349;
        const double w = std::round((direita - xq - 12) / 3);
        wq = w;
        du = xq + w + 2;
        xu = xq + w + 4;
        wu = w;
        dt = xu + wu + 2;
        xt = xu + wu + 4;
        wt = direita - xt;
    }
    dec.larguraQuantidade = wq;
    dec.larguraUnitario = wu;
    dec.larguraTotal = wt;
    dec.tituloDescontoSuperior =
        d.ImprimeDescPorPercentual ? QStringLiteral("PERC.(%)") : QStringLiteral("VALOR");
    dec.tituloDescontoInferior =
        totalLiquido ? QStringLiteral("LÍQUIDO") : QStringLiteral("DESCONTO");
    dec.tituloTotalInferior = totalLiquido ? QStringLiteral("DESCONTO") : QStringLiteral("TOTAL");
    const bool simples = n.Emit.CRT == TCRT::crtSimplesNacional || n.Emit.CRT == TCRT::crtMEI;
    // Left panel: code, EAN, description.
    const double divCodigo = LC + 2;
    const double wEAN = 70;
    const double xEAN = divCodigo + 2;
    const double divEAN = xEAN + wEAN + 2;
    const double xDescricao = (ean ? divEAN : divCodigo) + 2;
    DataBand itens;
    itens.dataset = QStringLiteral("ITENS");
    itens.repeatHeader = true;
    itens.repeatHeaderToEnd = true;
    Band& ci = itens.header;
    double y0 = 0;
    if (!sit.faixa.isEmpty()) {
        Element e = g.Texto(kLarguraBanda / 2 - 74, 3, 148, 22, sit.faixa,
                            g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("faixa"));
        y0 += 30;
    }
    if (!sit.contingencia.isEmpty()) {
        Element e =
            g.Texto(0, y0, kLarguraBanda, 19, sit.contingencia, g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("avisoContingencia").WithoutStrip(0, g.U(W)));
        ci.Add(g.Texto(1, y0 + 22, kLarguraBanda - 2, 10, sit.entradaContingencia,
                       g.Fonte(8, false, HAlign::Center)));
        y0 += 36;
    }
    {
        Element t1 = g.Texto(0, y0, 600, 10, QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"),
                             g.Fonte(7, true));
        t1.printWhen = pagina1;
        Element t2 =
            g.Texto(0, y0, 600, 10, QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"),
                    g.Fonte(7, true));
        t2.printWhen = depois;
        ci.Add(t1);
        ci.Add(t2);
        const double tt = y0 + 10;
        const double ht = 25;
        ci.Add(g.Caixa(0, tt, kLarguraBanda, ht, kCinza)
                   .Named("itensMoldura")
                   .WithoutStrip(0, g.U(W)));
        const auto col = [&](double x, double w, const QString& texto, double desloca,
                             double cresce, const QString& nome = {}, double tamanho = 7) {
            TextStyle s = g.Fonte(tamanho, false, HAlign::Center);
            s.wordWrap = true;
            ci.Add(g.Texto(x, tt + 2, w, ht - 3, texto, s)
                       .Named(nome)
                       .WithoutStrip(g.U(desloca), g.U(cresce)));
            if (x > 0)
                ci.Add(g.Linha(x, tt, x, tt + ht).WithoutStrip(g.U(desloca), 0));
        };
        const QString tituloCodigo = LC < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.")
                                              : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO");
        col(0, LC, tituloCodigo, 0, 0);
        if (ean) {
            col(divCodigo, divEAN - divCodigo, QStringLiteral("EAN"), 0, 0,
                QStringLiteral("tituloEAN"));
        }
        const double wDesc = P - 3 - xDescricao;
        const QString tituloDescricao = wDesc < 73
                                            ? QStringLiteral("DESCR. PROD. / SERV.")
                                            : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
        col(xDescricao - 2, P - xDescricao + 2, tituloDescricao, 0, W,
            QStringLiteral("tituloDescricao"));
        const auto dir = [&](double x, double w, const QString& t, const QString& nome = {},
                             double tamanho = 7) { col(P + x, w, t, W, 0, nome, tamanho); };
        dir(0, 45, QStringLiteral("NCM / SH"), QStringLiteral("tituloNCM"));
        if (simples) {
            dir(45, 26, QStringLiteral("CSOSN\n/ CST"), {}, 4 / 0.75);
        } else {
            dir(45, 26, QStringLiteral("CST"), {}, 5 / 0.75);
        }
        dir(71, 24, QStringLiteral("CFOP"));
        dir(95, 29, QStringLiteral("UNID."));
        dir(xq, du - xq, wq < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"));
        dir(du, dt - du,
            wu < 62 ? QStringLiteral("VALOR\nUNITÁRIO") : QStringLiteral("VALOR UNITÁRIO"));
        dir(dt, (desconto ? 292 : 349) - dt,
            (wt < 53 || totalLiquido) ? QStringLiteral("VALOR\n") + dec.tituloTotalInferior
                                      : QStringLiteral("VALOR TOTAL"),
            QStringLiteral("tituloTotal"));
        if (desconto) {
            dir(292, 57,
                dec.tituloDescontoSuperior + QLatin1Char('\n') + dec.tituloDescontoInferior,
                QStringLiteral("tituloDesconto"));
        }
        dir(349, 59, QStringLiteral("BASE\nCÁLC. ICMS"));
        dir(408, 40, QStringLiteral("VALOR\nI.C.M.S."));
        dir(448, 52, QStringLiteral("BASE CALC\nICMS S.T."));
        dir(500, 42, QStringLiteral("VALOR\nICMS S.T."));
        dir(542, 39, QStringLiteral("VALOR\nI.P.I."));
        dir(581, 53, QStringLiteral("ALÍQUOTAS\nICMS    IPI"));
        ci.height = g.U(tt + ht);
    }
    const double natural = d.Fonte.Nome == TNomeFonte::nfCourierNew ? 10 : 11;
    const double alturaItem = d.EspacoEntreProdutos > natural + 2 ? d.EspacoEntreProdutos : natural;
    auto dsItens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"),
        QStringList{"COD", "EAN",  "DESC",  "NCM",   "CST",    "CFOP",  "UN",
                    "QT",  "VUN",  "VTOT",  "VDESC", "BC",     "VICMS", "BCST",
                    "VST", "VIPI", "PICMS", "PIPI",  "SOMBRA", "N"});
    auto dsInfAd = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("INFAD"), QStringList{QStringLiteral("N"), QStringLiteral("TEXTO")});
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        const QString cst = OrigemMercadoriaToStr(it.Imposto.ICMS.orig) +
                            d.ManterCst(n.Emit.CRT, it.Imposto.ICMS.CSOSN, it.Imposto.ICMS.CST);
        const auto [un, qt, vun] = TfrlDANFeRLRetrato::UnidadeDoItem(d, p);
        const double desc = d.ManterVDesc(p.vDesc, p.vUnCom, p.qCom.ToDouble());
        QString vtot, vdesc;
        if (totalLiquido) {
            vtot = FormatarMoedaDANFE(desc);
            vdesc = FormatarMoedaDANFE(p.vProd.ToDouble() - desc);
        } else {
            vtot = FormatarMoedaDANFE(p.vProd);
            vdesc = FormatarMoedaDANFE(desc);
        }
        const QString infAd = TfrlDANFeRLRetrato::InfAdProdSeparada(d, it.infAdProd);
        dsItens->AppendRow({p.cProd,
                            p.cEAN,
                            d.ManterXProd(n, i),
                            p.NCM,
                            cst,
                            p.CFOP,
                            un,
                            qt,
                            vun,
                            vtot,
                            vdesc,
                            FormatarMoedaDANFE(it.Imposto.ICMS.vBC),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vICMS),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vBCST),
                            FormatarMoedaDANFE(it.Imposto.ICMS.vICMSST),
                            FormatarMoedaDANFE(it.Imposto.IPI.vIPI),
                            FormatarMoedaDANFE(it.Imposto.ICMS.pICMS),
                            FormatarMoedaDANFE(it.Imposto.IPI.pIPI),
                            d.AlternaCoresProdutos && (i % 2 == 1) ? 1 : 0,
                            i});
        if (!infAd.isEmpty()) {
            dsInfAd->AppendRow({i, infAd});
        }
    }
    {
        Band& row = itens.detail;
        row.height = g.U(alturaItem);
        Element fundo =
            Element::Rect(0, 0, g.U(kLarguraBanda), g.U(alturaItem), 0, fpCorDestaqueProdutos);
        fundo.printWhen = [](const BandContext& c) { return c.Field("SOMBRA").toInt() == 1; };
        row.Add(fundo.ToBandBottom().Named("fundoItem").WithoutStrip(0, g.U(W)));
        row.Add(g.Caixa(0, 0, kLarguraBanda, alturaItem)
                    .ToBandBottom()
                    .Named("bordaItem")
                    .WithoutStrip(0, g.U(W)));
        std::vector<double> linhasEsq = {divCodigo};
        if (ean)
            linhasEsq.push_back(divEAN);
        for (double x : linhasEsq)
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        std::vector<double> linhasDir = {0,   45,  71,  95,  xq,  du,  dt,
                                         349, 408, 448, 500, 542, 581, 606};
        if (desconto)
            linhasDir.push_back(292);
        for (double x : linhasDir) {
            row.Add(g.Linha(P + x, 0, P + x, alturaItem)
                        .ToBandBottom()
                        .Named("divisorItem")
                        .WithoutStrip(g.U(W), 0));
        }
        const TextStyle cel = g.Fonte(8);
        const auto celula = [&](double x, double w, const char* campo, HAlign h, bool cresce,
                                double desloca, double alarga) {
            TextStyle s = cel;
            s.hAlign = h;
            Element e = Element::Text(g.U(x), 0, g.U(w), g.U(alturaItem),
                                      QStringLiteral("[%1]").arg(campo), s);
            if (cresce)
                e.Stretch();
            row.Add(e.Named(QString::fromLatin1(campo)).WithoutStrip(g.U(desloca), g.U(alarga)));
        };
        celula(1, LC - 1, "COD", HAlign::Left, true, 0, 0);
        if (ean)
            celula(xEAN, wEAN, "EAN", HAlign::Left, false, 0, 0);
        celula(xDescricao, P - 24 - xDescricao + 22, "DESC", HAlign::Left, true, 0, W);
        const auto dir = [&](double x, double w, const char* campo, HAlign h, bool cresce = false) {
            celula(P + x + 1, w - 2, campo, h, cresce, W, 0);
        };
        dir(0, 45, "NCM", HAlign::Center);
        dir(45, 26, "CST", HAlign::Center);
        dir(71, 24, "CFOP", HAlign::Center);
        dir(95, 29, "UN", HAlign::Center, true);
        dir(xq, wq + 2, "QT", HAlign::Right, true);
        dir(xu - 1, wu + 2, "VUN", HAlign::Right, true);
        dir(xt - 2, wt + 3, "VTOT", HAlign::Right);
        if (desconto)
            dir(292, 57, "VDESC", HAlign::Right);
        dir(349, 59, "BC", HAlign::Right);
        dir(408, 40, "VICMS", HAlign::Right);
        dir(448, 52, "BCST", HAlign::Right);
        dir(500, 42, "VST", HAlign::Right);
        dir(542, 39, "VIPI", HAlign::Right);
        dir(581, 25, "PICMS", HAlign::Right);
        dir(606, 28, "PIPI", HAlign::Right);
        // The item's additional information: a row of its own, wider where the strip is gone.
        DataBand infAd;
        infAd.dataset = QStringLiteral("INFAD");
        infAd.masterField = QStringLiteral("N");
        infAd.detailField = QStringLiteral("N");
        infAd.detail.height = g.U(14);
        infAd.detail.Add(g.Caixa(0, 0, kLarguraBanda, 14).ToBandBottom().WithoutStrip(0, g.U(W)));
        infAd.detail.Add(Element::Text(g.U(4), g.U(1), g.U(kLarguraBanda - 8), g.U(12),
                                       QStringLiteral("[TEXTO]"), cel)
                             .Stretch()
                             .Named("infAdProd")
                             .WithoutStrip(0, g.U(W)));
        itens.details.push_back(std::move(infAd));
    }
    if (n.Det.Count() > 0) {
        r.masters.push_back(std::move(itens));
    }

    // ---- ISSQN, additional data and continuation ----
    const TfrlDANFeRLRetrato::DadosAdicionais adicionais =
        TfrlDANFeRLRetrato::DividirDadosAdicionais(d, n, 683, 92);
    const TextStyle& memo = adicionais.memo;
    const double alturaMemo = adicionais.altura;
    const QString& primeira = adicionais.primeira;
    const QString& continuacao = adicionais.continuacao;
    dec.dadosPrimeiraPagina = primeira;
    dec.continuacao = continuacao;
    dec.issqn = ExibeISSQNDANFE(d, n);
    Band& rod = r.pageFooter;
    double yr = 0;
    if (dec.issqn) {
        g.Moldura(rod, 0, 27, {QStringLiteral("ISSQN")});
        const std::vector<double> xs = {X0, 274, 515, 757, kLarguraBanda};
        const QStringList& ts = kTitulosISSQNDANFE;
        const QStringList vs = ValoresISSQNDANFE(n);
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            if (i > 0)
                rod.Add(g.Linha(xs[i], 0, xs[i], 27));
            g.Campo(rod, xs[i], 0, xs[i + 1] - xs[i], 27, ts[static_cast<int>(i)],
                    vs[static_cast<int>(i)], i == 0 ? HAlign::Left : HAlign::Right);
        }
        yr = 29;
    }
    {
        const double frame = std::max(110.0, alturaMemo + 16);
        g.Moldura(rod, yr, frame,
                  d.ExpandirDadosAdicionaisAuto
                      ? QStringList{QStringLiteral("DADOS"), QStringLiteral("ADIC.")}
                      : QStringList{QStringLiteral("DADOS"), QStringLiteral("ADICIONAIS")});
        rod.Add(g.Linha(724, yr, 724, yr + frame));
        rod.Add(
            g.Texto(36, yr + 2, 300, 9, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), g.Titulo()));
        rod.Add(g.Texto(727, yr + 2, 260, 9, QStringLiteral("RESERVADO AO FISCO"), g.Titulo()));
        rod.Add(Element::Text(g.U(36), g.U(yr + 14), g.U(683), g.U(alturaMemo),
                              LiteralText(primeira), memo)
                    .Named("dadosAdicionais"));
        rod.Add(Element::Text(g.U(730), g.U(yr + 14), g.U(262), g.U(92),
                              LiteralText(n.procNFe.xMsg), memo));
        if (!dec.homologacao.isEmpty()) {
            rod.Add(g.Texto(0, yr + 50, kLarguraBanda, 22, dec.homologacao,
                            g.Fonte(19, true, HAlign::Center))
                        .Named("homologacao"));
        }
        const double yb = yr + frame + 1;
        if (!d.Usuario.isEmpty()) {
            rod.Add(g.Texto(3, yb, 500, 11, TextoImpressaoDANFE(d), g.Titulo()));
        }
        if (!d.Sistema.isEmpty()) {
            rod.Add(g.Texto(700, yb, 297, 11, d.Sistema, g.Titulo(HAlign::Right)));
        }
        yr = yb + 12;
    }
    rod.height = g.U(yr);
    rod.printWhen = pagina1;
    if (!continuacao.isEmpty()) {
        Band& s = r.summary;
        s.startNewPage = !d.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
        const double h = Unidades(platform::report::MeasureTextHeight(memo, Mm(960), continuacao));
        s.Add(g.Linha(0, 10, kLarguraBanda, 10).WithoutStrip(0, g.U(W)));
        s.Add(g.Linha(0, 10, 0, 24 + h + 2).ToBandBottom());
        s.Add(g.Linha(kLarguraBanda, 10, kLarguraBanda, 24 + h + 2)
                  .ToBandBottom()
                  .WithoutStrip(g.U(W), 0));
        s.Add(g.Texto(8, 12, 600, 9, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"),
                      g.Titulo()));
        s.Add(Element::Text(g.U(8), g.U(24), g.U(960), g.U(12), LiteralText(continuacao), memo)
                  .Stretch()
                  .Named("continuacao")
                  .WithoutStrip(0, g.U(W)));
        s.height = g.U(24 + 14);
        // The bottom line closes the box below the memo.
        Element fim = g.Linha(0, 24 + h + 2, kLarguraBanda, 24 + h + 2).WithoutStrip(0, g.U(W));
        s.Add(fim);
        s.height = std::max(s.height, g.U(24 + h + 3));
    }

    // ---- watermark (centred on the item rows, where the strip leaves them on page 1) ----
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile()) {
        const QImage marca(d.MarcadAgua);
        if (!marca.isNull()) {
            const double esquerda = d.PosCanhoto == TPosRecibo::prRodape ? 0 : W;
            r.background.Add(Element::Picture(g.U(esquerda + (kLarguraBanda - 336) / 2.0), g.U(427),
                                              g.U(336), g.U(234), marca)
                                 .Named("marcaDagua"));
        }
    }
    fpQuantItens = n.Det.Count();

    platform::report::ReportData dadosRel;
    dadosRel.Add(um);
    dadosRel.Add(dsItens);
    dadosRel.Add(dsInfAd);
    return platform::report::PrepareReport(r, dadosRel);
}

}  // namespace dfe::nfe
