#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_campos.h"
#include "dfe/nfe/danfe/core/danfe_desenho.h"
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

// Builds the elements of the layout in layout units: the portrait's values, fields and
// dividers.
class Desenho : public DesenhoDANFE {
public:
    using DesenhoDANFE::DesenhoDANFE;

    // Block titles keep their size in Courier New.
    TextStyle TituloBloco() const { return Fonte(8, true, HAlign::Left, false); }
    // Field values (bold by Negrito, the component's size).
    TextStyle Valor(HAlign h = HAlign::Left) const {
        TextStyle s = Fonte(11, d_.Fonte.Negrito, h);
        s.pointSize = TamanhoFonte(d_.Fonte.Nome, d_.Fonte.TamanhoFonteDemaisCampos);
        return s;
    }
    // A field: its title 1 below the row's top and its value on the row's bottom line; a
    // left-aligned value is narrower in PDF.
    void Campo(Band& b, double x, double top, double w, double L, const QString& titulo,
               const QString& valor, HAlign h = HAlign::Left, const QString& nome = {}) const {
        b.Add(Texto(x + 3, top + 1, w - 6, 9, titulo, Titulo()));
        const double largura = w - 8 - (h == HAlign::Left ? auxPDF_ : 0);
        b.Add(Texto(x + 4, top + L - 13, std::max(largura, 1.0), 12, valor, Valor(h)).Named(nome));
    }
    void Divisor(Band& b, double x, double y1, double y2, const QString& nome = {}) const {
        b.Add(Linha(x, y1, x, y2).Named(nome));
    }
};

}  // namespace

void TfrlDANFeRLRetrato::DividirTexto(const QString& texto, const TextStyle& fonte, double largura,
                                      double altura, QString& cabe, QString& resto) {
    const auto cabeInteiro = [&](const QString& t) {
        return platform::report::MeasureTextHeight(fonte, Mm(largura), t) <= Mm(altura) + 1e-6;
    };
    // The candidate cuts: every blank or line break. A word wider than the memo cannot print
    // whole, so no prefix reaching it fits: the cuts stop before the first such word.
    std::vector<qsizetype> cortes;
    qsizetype limite = texto.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        const bool fim = i == texto.size();
        const QChar c = fim ? QChar(' ') : texto.at(i);
        if (c != ' ' && c != '\r' && c != '\n') {
            continue;
        }
        if (i > inicio && platform::report::MeasureTextWidth(fonte, texto.mid(inicio, i - inicio)) >
                              Mm(largura)) {
            limite = inicio;
            break;
        }
        if (!fim) {
            cortes.push_back(i);
        }
        inicio = i + 1;
    }
    if (texto.isEmpty() || (limite == texto.size() && cabeInteiro(texto))) {
        cabe = texto;
        resto.clear();
        return;
    }
    while (!cortes.empty() && cortes.back() >= limite) {
        cortes.pop_back();
    }
    qsizetype lo = 0, hi = static_cast<qsizetype>(cortes.size()) - 1, melhor = -1;
    while (lo <= hi) {
        const qsizetype meio = (lo + hi) / 2;
        if (cabeInteiro(texto.left(cortes[static_cast<size_t>(meio)]))) {
            melhor = meio;
            lo = meio + 1;
        } else {
            hi = meio - 1;
        }
    }
    if (melhor < 0) {
        cabe.clear();
        resto = texto;
        return;
    }
    const qsizetype p = cortes[static_cast<size_t>(melhor)];
    cabe = texto.left(p);
    resto = texto.mid(p + 1);
    while (resto.startsWith('\n') || resto.startsWith('\r')) {
        resto.remove(0, 1);
    }
}

TfrlDANFeRLRetrato::DadosAdicionais TfrlDANFeRLRetrato::DividirDadosAdicionais(
    const TFxNFeDANFeRL& d, const TNFe& n, double largura, double alturaMinima) {
    const QString dados = d.ManterInformacoesDadosAdicionais(n);
    DadosAdicionais a;
    a.memo.family = d.Fonte.Nome == TNomeFonte::nfCourierNew ? QStringLiteral("Courier New")
                                                             : QStringLiteral("Times New Roman");
    a.memo.pointSize = d.Fonte.TamanhoFonteInformacoesComplementares;
    a.memo.wordWrap = true;
    a.altura = alturaMinima;
    if (d.ExpandirDadosAdicionaisAuto) {
        a.primeira = dados;
        a.altura =
            std::max(alturaMinima,
                     Unidades(platform::report::MeasureTextHeight(a.memo, Mm(largura), dados)) + 2);
    } else {
        DividirTexto(dados, a.memo, largura, alturaMinima, a.primeira, a.continuacao);
    }
    return a;
}

TfrlDANFeRLRetrato::UnidadeItem TfrlDANFeRLRetrato::UnidadeDoItem(const TFxNFeDANFeRL& d,
                                                                  const TProd& p) {
    UnidadeItem u;
    if (d.ImprimeValor == TImprimirUnidQtdeValor::iuTributavel) {
        u.un = p.uTrib;
        u.qt = d.FormatarQuantidade(p.qTrib.ToDouble(), true);
        u.vun = d.FormatarValorUnitario(p.vUnTrib);
    } else if (d.ImprimeValor == TImprimirUnidQtdeValor::iuComercialETributavel &&
               p.uCom != p.uTrib) {
        u.un = d.ManterUnidades(p.uCom, p.uTrib);
        u.qt = d.ManterQuantidades(p.qCom.ToDouble(), p.qTrib.ToDouble());
        u.vun = d.ManterValoresUnitarios(p.vUnCom, p.vUnTrib);
    } else {
        u.un = p.uCom;
        u.qt = d.FormatarQuantidade(p.qCom.ToDouble(), true);
        u.vun = d.FormatarValorUnitario(p.vUnCom);
    }
    return u;
}

QString TfrlDANFeRLRetrato::InfAdProdSeparada(const TFxNFeDANFeRL& d, const QString& infAdProd) {
    QString infAd;
    if (d.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente) {
        infAd = infAdProd.trimmed();
        const QString q = d.CaractereQuebraDeLinha();
        if (!q.isEmpty())
            infAd.replace(q, QStringLiteral("\r\n"));
    }
    return infAd;
}

platform::report::PreparedReport TfrlDANFeRLRetrato::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    Decisoes& dec = decisoes_;
    dec = Decisoes{};
    platform::report::ReportDefinition& r = RLNFe.Layout;
    r = platform::report::ReportDefinition{};
    r.page.width = 210;
    r.page.height = 297;
    TDFeReportFortes::AjustarMargem(r, d);
    RLNFe.Title = util::ExtrairChaveDoId(n.infNFe.ID);
    r.name = RLNFe.Title;
    Desenho g(d, fpEscala, fpAuxDiferencaPDF);
    const double L = d.AltLinhaComun;
    const bool continuo = d.FormularioContinuo;
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };

    // ---- status and identification ----
    const SituacaoDANFE sit = LerSituacaoDANFE(d, n);
    dec.textoStatus = sit.textoStatus;
    dec.tituloProtocolo = sit.tituloProtocolo;
    dec.valorProtocolo = sit.valorProtocolo;
    dec.faixa = sit.faixa;
    dec.contingencia = sit.contingencia;
    dec.homologacao = sit.homologacao;
    dec.chaveContingencia = sit.chaveContingencia;
    dec.linhasConsulta = sit.linhasConsulta;
    const QString& entradaContingencia = sit.entradaContingencia;
    const QString numero =
        QStringLiteral("Nº ") +
        (d.FormatarNumeroDocumento ? util::FormatarNumeroDocumentoFiscal(QString::number(n.Ide.nNF))
                                   : QString::number(n.Ide.nNF));
    const QString serie =
        QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie).rightJustified(3, '0');
    // ---- receipt stub ----
    Band canhoto;
    const QString sentenca = QStringLiteral(
                                 "RECEBEMOS DE %1 OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL "
                                 "INDICADO AO LADO")
                                 .arg(n.Emit.xNome);
    const TResumoCanhoto resumo{d.TextoResumoCanhoto, DataDANFE(n.Ide.dEmi), n.Dest.xNome,
                                FormatarMoedaDANFE(n.Total.ICMSTot.vNF)};
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    if (d.PosCanhotoLayout == TPosReciboLayout::prlBarra) {
        // The barcode stub: the sentence and summary above a line, the key barcode below it.
        const double altura = 65 + (d.ExibeResumoCanhoto ? 20 : 0);
        double linha, linhaNumero;
        if (d.ExibeResumoCanhoto) {
            linha = 16 + 20;
            linhaNumero = linha / 2 - 5;
        } else {
            linha = 14 + 10;
            linhaNumero = 1;
        }
        dec.linhaCanhoto = linha;
        canhoto.height = g.U(altura);
        if (!continuo) {
            canhoto.Add(g.Caixa(0, 0, 740, altura).Named("canhotoMoldura"));
            canhoto.Add(g.Texto(4, 1, 440, 9, sentenca, g.Titulo()).Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                canhoto.Add(ResumoCanhoto(g.Texto(4, 16, 440, 10, QString(), g.Fonte(8)), resumo)
                                .Named("resumo"));
            }
            canhoto.Add(g.Linha(0, linha, 740, linha).Named("canhotoLinha"));
            canhoto.Add(g.Linha(447, 0, 447, linha));
            canhoto.Add(g.Linha(102, linha, 102, altura).Named("canhotoDivisor"));
            canhoto.Add(g.Linha(357, linha, 357, altura));
            canhoto.Add(
                g.Texto(3, linha + 1, 98, 9, QStringLiteral("DATA DE RECEBIMENTO"), g.Titulo())
                    .Named("canhotoData"));
            canhoto.Add(g.Texto(105, linha + 1, 250, 9,
                                QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
                                g.Titulo()));
            canhoto.Add(
                g.Texto(450, linhaNumero, 40, 16, QStringLiteral("NF-e"), g.Fonte(15, true)));
        }
        // The key barcode as in the header, kept inside the frame.
        const double alturaBarras = std::min(40.0, altura - (linha + 3) - 1);
        canhoto.Add(CodigoBarrasChave(g.U(364), g.U(linha + 3), g.U(367), g.U(alturaBarras), chave)
                        .Named("canhotoCodigoBarras"));
        // The number in the font of "NF-e", smaller when it would run into the series.
        TextStyle fonteNumero = g.Fonte(15, true);
        TDFeReportFortes::DiminuirFonteSeNecessario(fonteNumero, numero, 108, 6);
        canhoto.Add(g.Texto(490, linhaNumero, 110, 16, numero, fonteNumero).Named("canhotoNumero"));
        canhoto.Add(g.Texto(600, linhaNumero, 138, 16, serie, g.Fonte(13)).Named("canhotoSerie"));
    } else {
        const double linha = d.ExibeResumoCanhoto ? 25 : 15;
        dec.linhaCanhoto = linha;
        canhoto.height = g.U(57);
        if (!continuo) {
            canhoto.Add(g.Caixa(0, 0, 740, 55).Named("canhotoMoldura"));
            canhoto.Add(g.Texto(4, 4, 596, 9, sentenca, g.Titulo()).Named("canhotoSentenca"));
            if (d.ExibeResumoCanhoto) {
                canhoto.Add(ResumoCanhoto(g.Texto(58, 14, 486, 10, QString(),
                                                  g.Fonte(8, false, HAlign::Center)),
                                          resumo)
                                .Named("resumo"));
            }
            canhoto.Add(g.Linha(0, linha, 603, linha).Named("canhotoLinha"));
            canhoto.Add(g.Linha(102, linha, 102, 55).Named("canhotoDivisor"));
            canhoto.Add(g.Linha(602, 0, 602, 55));
            canhoto.Add(
                g.Texto(3, linha + 3, 98, 9, QStringLiteral("DATA DE RECEBIMENTO"), g.Titulo())
                    .Named("canhotoData"));
            canhoto.Add(g.Texto(105, linha + 3, 490, 9,
                                QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
                                g.Titulo()));
            canhoto.Add(g.Texto(602, 4, 138, 16, QStringLiteral("NF-e"),
                                g.Fonte(15, true, HAlign::Center)));
        }
        canhoto.Add(g.Texto(602, 22, 138, 14, numero, g.Fonte(13, true, HAlign::Center))
                        .Named("canhotoNumero"));
        canhoto.Add(g.Texto(602, 38, 138, 14, serie, g.Fonte(13, false, HAlign::Center))
                        .Named("canhotoSerie"));
    }
    Band corte;
    corte.height = g.U(16);
    if (!continuo) {
        for (double x = 0; x < 740; x += 8) {
            corte.Add(g.Linha(x, 8, x + 4, 8));
        }
    }
    const bool canhotoRodape = d.PosCanhoto == TPosRecibo::prRodape;
    if (!canhotoRodape) {
        r.titleBeforeHeader = true;
        r.title = canhoto;
        r.title.height += corte.height;
        for (Element e : corte.elements) {
            e.rect.translate(0, canhoto.height);
            r.title.Add(std::move(e));
        }
    }

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    const double T = 116;
    cab.height = g.U(117 + 2 * L + 1 + 2);
    TRLImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, d.Logo);
    if (!continuo) {
        cab.Add(g.Caixa(0, 0, 262, 117));
        cab.Add(g.Texto(3, 3, 250, 9, QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), g.Titulo()));
        // The issuer block in one of its arrangements (units inside the issuer frame).
        TextStyle nomeFonte = g.Fonte(11, true, HAlign::Center);
        nomeFonte.pointSize = TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteRazaoSocial);
        nomeFonte.wordWrap = true;
        TextStyle endFonte = g.Fonte(9, true);
        endFonte.pointSize = d.Fonte.TamanhoFonteEndereco < 1
                                 ? 7
                                 : TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteEndereco);
        endFonte.wordWrap = true;
        const auto& ee = n.Emit.EnderEmit;
        const QString numeroEnd =
            ee.nro != QStringLiteral("0") ? QStringLiteral(", ") + ee.nro : QString();
        const auto altura = [&](const TextStyle& f, double w, const QString& t) {
            return std::ceil(Unidades(platform::report::MeasureTextHeight(f, Mm(w), t)));
        };
        QString nome, endereco;
        QRectF rNome, rEnd, rLogo;
        bool nomeVisivel = true, enderecoVisivel = true, logoCentrado = true;
        const int LW = d.TamanhoLogoWidth, LH = d.TamanhoLogoHeight;
        if (LW == 0 && LH == 0) {
            nome = d.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant);
            QString l1 = ee.xLgr.trimmed() + numeroEnd;
            if (!ee.xCpl.trimmed().isEmpty()) {
                l1 += QLatin1Char(' ') + ee.xCpl.trimmed();
            }
            l1 += QStringLiteral(" - ") + ee.xBairro.trimmed() + QStringLiteral(" - CEP:") +
                  FormatarCEPImpresso(ee.CEP) + QStringLiteral(" - ") + ee.xMun +
                  QStringLiteral(" - ") + ee.UF;
            const QStringList linhas = QStringList{l1} + ContatosEmitenteDANFE(d, n);
            endereco = linhas.join(QStringLiteral("\r\n"));
            rNome = QRectF(8, 18, 248, 32);
            // Without a logo the address takes the name's left and width.
            rEnd = temLogo ? QRectF(81, 50, 175, 117 - 15 - 50) : QRectF(8, 50, 248, 117 - 15 - 50);
            rLogo = QRectF(8, 48, 67, 63);
            if (d.ExpandeLogoMarca) {
                nomeVisivel = enderecoVisivel = false;
                TRLImage grande = logo;
                grande.Top = 14;
                grande.Left = 2;
                grande.Height = 96;
                grande.Width = 257;
                TDFeReportFortes::AjustarLogo(grande, d.ExpandeLogoMarcaConfig());
                rLogo = QRectF(grande.Left, grande.Top, grande.Width, grande.Height);
                logoCentrado = grande.Scaled || !grande.Stretch;
            }
            if (d.LogoemCima) {
                rLogo = QRectF(4, 16, 252, 41);
                rNome = QRectF(8, 58, 255, 28);
                rEnd = QRectF(8, 80, 255, 25);
            }
        } else {
            // A logo of the configured size, the name and a one-line address beside or under it.
            nome = n.Emit.xNome.trimmed();
            endereco = ee.xLgr + numeroEnd + QLatin1Char(' ') + ee.xCpl + QStringLiteral(" - ") +
                       ee.xBairro + QStringLiteral(" - ") + ee.xMun + QStringLiteral(" - ") +
                       ee.UF + QStringLiteral(" - ") + FormatarCEPImpresso(ee.CEP) +
                       QStringLiteral(" - ") + FormatarFoneImpresso(ee.fone) + QLatin1Char(' ') +
                       d.Site + QLatin1Char(' ') + d.Email;
            endFonte.pointSize = d.Fonte.TamanhoFonteEndereco < 1
                                     ? 7
                                     : TamanhoFonte(d.Fonte.Nome, d.Fonte.TamanhoFonteEndereco);
            logoCentrado = false;
            const double frame = 262;
            if (d.LogoemCima) {
                rLogo =
                    QRectF(std::round(frame / 2) - std::round(LW / 2.0), 3 + d.RecuoLogo, LW, LH);
                const double hNome = altura(nomeFonte, frame - 4, nome);
                rNome = QRectF(2, rLogo.bottom() + 3, frame - 4, hNome);
                TextStyle centro = endFonte;
                centro.hAlign = HAlign::Center;
                endFonte = centro;
                rEnd = QRectF(2, rNome.bottom() + 5, frame - 4, 0);
                rNome.translate(0, d.RecuoEmpresa);
            } else {
                const double hNome = altura(nomeFonte, frame - 4, nome);
                rNome = QRectF(4, 12, frame - 4, hNome);
                rLogo = QRectF(4, rNome.bottom() + 5 + d.RecuoLogo, LW, LH);
                rNome.translate(0, d.RecuoEmpresa);
                const double xEnd = 4 + LW + 5;
                rEnd = QRectF(xEnd, rNome.bottom() + 5, frame - 4 - xEnd, 0);
            }
            rEnd.setHeight(std::max(altura(endFonte, rEnd.width(), endereco), 10.0));
            rEnd.translate(0, d.RecuoEndereco);
        }
        dec.logo = temLogo ? rLogo : QRectF();
        dec.nome = nomeVisivel ? rNome : QRectF();
        dec.endereco = enderecoVisivel ? rEnd : QRectF();
        if (nomeVisivel) {
            cab.Add(g.Texto(rNome.x(), rNome.y(), rNome.width(), rNome.height(), nome, nomeFonte)
                        .Named("emitenteNome"));
        }
        if (enderecoVisivel) {
            cab.Add(g.Texto(rEnd.x(), rEnd.y(), rEnd.width(), rEnd.height(), endereco, endFonte)
                        .Named("emitenteEndereco"));
        }
        if (temLogo) {
            Element img = Element::Picture(g.U(rLogo.x()), g.U(rLogo.y()), g.U(rLogo.width()),
                                           g.U(rLogo.height()), logo.Picture);
            img.keepAspect = logoCentrado;
            cab.Add(img.Named("logo"));
        }
        cab.Add(g.Linha(261, 0, 740, 0));
        for (const auto& [texto, y, h, negrito] :
             std::vector<std::tuple<QString, double, double, bool>>{
                 {QStringLiteral("DANFE"), 4, 13, true},
                 {QStringLiteral("DOCUMENTO AUXILIAR"), 21, 7, true},
                 {QStringLiteral("DA NOTA FISCAL"), 30, 7, true},
                 {QStringLiteral("ELETRÔNICA"), 39, 7, true}}) {
            cab.Add(g.Texto(263, y, 92, h + 3, texto, g.Fonte(h, negrito, HAlign::Center)));
        }
        cab.Add(g.Texto(268, 53, 54, 10, QStringLiteral("0 - ENTRADA"), g.Fonte(8)));
        cab.Add(g.Texto(268, 63, 54, 10, QStringLiteral("1 - SAÍDA"), g.Fonte(8)));
        cab.Add(g.Caixa(322, 53, 20, 19));
        cab.Add(g.Texto(361, 52, 200, 9, QStringLiteral("CHAVE DE ACESSO"), g.Titulo())
                    .Named("rotuloChave"));
        cab.Add(g.Caixa(357, 0, 383, 117).Named("caixaChave"));
        cab.Add(g.Linha(357, 48, 740, 48));
        cab.Add(g.Linha(357, 78, 740, 78));
    }
    cab.Add(g.Texto(322, 55, 20, 15, TipoNFeToStr(n.Ide.tpNF), g.Fonte(11, true, HAlign::Center))
                .Named("entradaSaida"));
    {
        // Courier New: the header number three points smaller and one unit lower.
        TextStyle f = g.Fonte(13, true, HAlign::Center);
        const bool courier = d.Fonte.Nome == TNomeFonte::nfCourierNew;
        if (courier) {
            f.pointSize -= 3;
        }
        cab.Add(g.Texto(263, courier ? 79 : 78, 92, 16, numero, f).Named("numero"));
    }
    cab.Add(g.Texto(263, 97, 45, 12, serie, g.Fonte(9)).Named("serie"));
    cab.Add(Element::Text(g.U(308), g.U(97), g.U(48), g.U(12),
                          QStringLiteral("fl. [Page#]/[TotalPages#]"), g.Fonte(9))
                .Named("folha"));
    // The key: a text that does not fit with 10 units to spare shrinks a point at a time.
    TextStyle chaveFonte = g.Fonte(11, true, HAlign::Center);
    if (d.Fonte.Nome == TNomeFonte::nfCourierNew) {
        chaveFonte.pointSize -= 1;
    }
    const QString chaveFormatada = util::FormatarChaveAcesso(chave);
    while (chaveFonte.pointSize > 1 &&
           Unidades(platform::report::MeasureTextWidth(chaveFonte, chaveFormatada)) + 10 > 376) {
        chaveFonte.pointSize -= 1;
    }
    cab.Add(g.Texto(360, 61, 376, 14, chaveFormatada, chaveFonte).Named("chave"));
    cab.Add(CodigoBarrasChave(g.U(364), g.U(7), g.U(367), g.U(40), chave).Named("codigoBarras"));
    if (!dec.chaveContingencia.isEmpty()) {
        cab.Add(CodigoBarrasChave(g.U(405), g.U(81), g.U(286), g.U(33), dec.chaveContingencia)
                    .Named("codigoBarrasFS"));
    } else if (dec.linhasConsulta) {
        cab.Add(g.Texto(436, 80, 300, 11,
                        QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"),
                        g.Fonte(9, false, HAlign::Center)));
        cab.Add(g.Texto(436, 91, 300, 11, d.PortalConsulta, g.Fonte(9, false, HAlign::Center)));
        cab.Add(g.Texto(436, 103, 300, 11, QStringLiteral("ou no site da Sefaz Autorizadora"),
                        g.Fonte(9, false, HAlign::Center)));
    }
    if (!dec.textoStatus.isEmpty()) {
        cab.Add(g.Texto(357, 14, 383, 22, dec.textoStatus, g.Fonte(19, true, HAlign::Center))
                    .Named("status"));
    }
    cab.Add(g.Caixa(0, T, 740, 2 * L + 1));
    cab.Add(g.Linha(0, T + L, 740, T + L));
    g.Divisor(cab, 429, T, T + L + 1);
    g.Campo(cab, 0, T, 429, L, QStringLiteral("NATUREZA DE OPERAÇÃO"), n.Ide.natOp);
    g.Campo(cab, 429, T, 311, L, dec.tituloProtocolo, dec.valorProtocolo, HAlign::Left,
            QStringLiteral("protocolo"));
    g.Divisor(cab, 247, T + L, T + 2 * L + 1);
    g.Divisor(cab, 493, T + L, T + 2 * L + 1);
    g.Campo(cab, 0, T + L, 247, L, QStringLiteral("INSCRIÇÃO ESTADUAL"), n.Emit.IE);
    g.Campo(cab, 247, T + L, 246, L, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."),
            n.Emit.IEST);
    g.Campo(cab, 493, T + L, 247, L, QStringLiteral("CNPJ / CPF"),
            FormatarCNPJouCPFDANFE(n.Emit.CNPJCPF));

    // ---- blocks of page 1, one after the other ----
    auto um = DatasetBlocosDANFE();
    const auto bloco = [&](Band b) { AcrescentarBlocoDANFE(r, std::move(b)); };
    const double F = 11;  // frames start 1 below the block titles
    const auto tituloBloco = [&](Band& b, const QString& t) {
        b.Add(g.Texto(0, 0, 740, 10, t, g.TituloBloco()));
    };
    // Recipient.
    {
        Band b;
        tituloBloco(b, QStringLiteral("DESTINATÁRIO / REMETENTE"));
        b.Add(g.Caixa(0, F, 740, 3 * L + 2));
        b.Add(g.Linha(0, F + L + 1, 740, F + L + 1));
        b.Add(g.Linha(0, F + 2 * L + 1, 740, F + 2 * L + 1));
        const double r1 = F, r2 = F + L + 1, r3 = F + 2 * L + 1;
        for (double x : {522.0})
            g.Divisor(b, x, r1, r2);
        for (double x : {410.0, 574.0})
            g.Divisor(b, x, r2, r3);
        for (double x : {316.0, 473.0, 522.0})
            g.Divisor(b, x, r3, F + 3 * L + 2);
        g.Divisor(b, 647, F, F + 3 * L + 2);
        PosicionarCamposDANFE(
            g, b, L, ValoresDestinatarioDANFE(n),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), 0, r1, 522},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 522, r1, 125, HAlign::Center},
             {"dEmi", QStringLiteral("DATA DA EMISSÃO"), 647, r1, 93, HAlign::Center},
             {"endereco", QStringLiteral("ENDEREÇO"), 0, r2, 410},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 410, r2, 164},
             {"CEP", QStringLiteral("CEP"), 574, r2, 73, HAlign::Center},
             {"dSaiEnt", QStringLiteral("DATA SAÍDA / ENTRADA"), 647, r2, 93, HAlign::Center},
             {"xMun", QStringLiteral("MUNICÍPIO"), 0, r3, 316},
             {"fone", QStringLiteral("FONE / FAX"), 316, r3, 157},
             {"UF", QStringLiteral("UF"), 473, r3, 49, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 522, r3, 125},
             {"hSaida", QStringLiteral("HORA DA SAÍDA"), 647, r3, 93, HAlign::Center}});
        b.height = g.U(F + 3 * L + 2 + 2);
        bloco(std::move(b));
    }
    // Pickup and delivery places: only with a street.
    const auto local = [&](const QString& cabecalho, const auto& l) {
        if (l.xLgr.isEmpty())
            return;
        Band b;
        tituloBloco(b, cabecalho);
        b.Add(g.Caixa(0, F, 740, 90));
        b.Add(g.Linha(0, F + 30, 740, F + 30));
        b.Add(g.Linha(0, F + 60, 740, F + 60));
        for (double x : {500.0, 620.0})
            g.Divisor(b, x, F, F + 60);
        g.Divisor(b, 620, F + 60, F + 90);
        PosicionarCamposDANFE(
            g, b, 30, ValoresLocalDANFE(l),
            {{"xNome", QStringLiteral("NOME / RAZÃO SOCIAL"), 0, F, 500},
             {"CNPJCPF", QStringLiteral("CNPJ / CPF"), 500, F, 120, HAlign::Center},
             {"IE", QStringLiteral("INSCRIÇÃO ESTADUAL"), 620, F, 120},
             {"endereco", QStringLiteral("ENDEREÇO"), 0, F + 30, 500},
             {"xBairro", QStringLiteral("BAIRRO / DISTRITO"), 500, F + 30, 120},
             {"CEP", QStringLiteral("CEP"), 620, F + 30, 120},
             {"xMun", QStringLiteral("MUNICÍPIO"), 0, F + 60, 500},
             {"UF", QStringLiteral("UF"), 500, F + 60, 120},
             {"fone", QStringLiteral("TELEFONE / FAX"), 620, F + 60, 120}});
        b.height = g.U(F + 92);
        bloco(std::move(b));
    };
    local(QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"), n.Retirada);
    local(QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"), n.Entrega);
    // Invoice.
    {
        const bool v4 = n.infNFe.Versao >= 4;
        const bool comFatura = !n.Cobr.Fat.nFat.isEmpty();
        const FaturaDANFE fatura = LerFaturaDANFE(d, n);
        const QString& pagamento = fatura.pagamento;
        if (fatura.visivel) {
            Band b;
            tituloBloco(b, QStringLiteral("FATURA"));
            b.Add(g.Caixa(0, F, 740, L + 1));
            b.Add(g.Caixa(1, F + 1, 738, 9, kCinza));
            b.Add(g.Texto(4, F + 1, 150, 9, v4 ? QString() : QStringLiteral("PAGAMENTO"),
                          g.Titulo()));
            b.Add(g.Texto(4, F + L - 12, 250, 12, pagamento, g.Valor()));
            if (comFatura) {
                const auto par = [&](double x, const QString& t, const QString& v) {
                    b.Add(g.Texto(x, F + 1, 100, 9, t, g.Titulo()));
                    b.Add(g.Texto(x, F + L - 12, 86, 12, v, g.Valor()));
                };
                par(264, QStringLiteral("NÚMERO"), n.Cobr.Fat.nFat);
                par(439, QStringLiteral("VALOR ORIGINAL"), FormatarMoedaDANFE(n.Cobr.Fat.vOrig));
                par(541, QStringLiteral("VALOR DESCONTO"), FormatarMoedaDANFE(n.Cobr.Fat.vDesc));
                par(652, QStringLiteral("VALOR LÍQUIDO"), FormatarMoedaDANFE(n.Cobr.Fat.vLiq));
            }
            b.height = g.U(F + L + 1 + 2);
            bloco(std::move(b));
        }
    }
    // Grids of four to a row (instalments, payments).
    const auto grade = [&](const QString& cabecalho, const QStringList& titulos,
                           const std::vector<double>& lefts, const std::vector<double>& divisores,
                           const std::vector<QStringList>& celulas, double& alturaFrame,
                           double& alturaBanda) {
        const int linhas = static_cast<int>((celulas.size() + 3) / 4);
        alturaFrame = linhas <= 1 ? 27 : 27 + 13.0 * (linhas - 1);
        alturaBanda = alturaFrame + 17;
        Band b;
        tituloBloco(b, cabecalho);
        const double topo = 15;
        b.Add(g.Caixa(0, topo, 740, alturaFrame).Named(cabecalho + "Moldura"));
        b.Add(g.Caixa(1, topo + 1, 738, 9, kCinza));
        for (size_t c = 0; c < 4; ++c) {
            double x = lefts[c];
            for (const QString& t : titulos) {
                b.Add(g.Texto(x, topo + 1, 60, 9, t, g.Titulo()));
                x += titulos.size() == 3 ? (t == titulos[0] ? 68 : 55) : 95;
            }
        }
        for (double x : divisores)
            g.Divisor(b, x, topo, topo + alturaFrame);
        for (size_t i = 0; i < celulas.size(); ++i) {
            const double x = lefts[i % 4];
            const double y = 26 + 13.0 * static_cast<double>(i / 4);
            const QStringList& s = celulas[i];
            if (s.size() == 3) {
                b.Add(g.Texto(x, y, 66, 11, s[0], g.Fonte(9)));
                b.Add(g.Texto(x + 66, y, 53, 11, s[1], g.Fonte(9, false, HAlign::Right)));
                b.Add(g.Texto(x + 121, y, 58, 11, s[2], g.Fonte(9, false, HAlign::Right)));
            } else {
                b.Add(g.Texto(x, y, 95, 11, s[0], g.Fonte(9)));
                b.Add(g.Texto(x + 95, y, 80, 11, s[1], g.Fonte(9, false, HAlign::Right)));
            }
        }
        b.height = g.U(alturaBanda);
        bloco(std::move(b));
    };
    if (n.Cobr.Dup.Count() > 0 && d.ExibeCampoDuplicata) {
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(n.Cobr.Dup.Count(), 60); ++i) {
            const auto& dup = n.Cobr.Dup.Items(i);
            celulas.push_back({dup.nDup, DataDANFE(dup.dVenc), FormatarMoedaDANFE(dup.vDup)});
        }
        grade(QStringLiteral("DUPLICATAS"),
              {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")},
              {3, 188, 373, 558}, {185, 370, 555}, celulas, dec.alturaFatura, dec.bandaFatura);
    }
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(n.pag.Count(), 16); ++i) {
            const auto& p = n.pag.Items(i);
            celulas.push_back(
                {TipoPagamentoToDescricao(p.tPag, p.xPag), FormatarMoedaDANFE(p.vPag)});
        }
        grade(QStringLiteral("PAGAMENTO"), {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")},
              {5, 192, 377, 562}, {189, 372, 558}, celulas, dec.alturaPagamento,
              dec.bandaPagamento);
    }
    // Tax totals.
    {
        const auto& t = n.Total.ICMSTot;
        Band b;
        tituloBloco(b, QStringLiteral("CÁLCULO DO IMPOSTO"));
        b.Add(g.Caixa(0, F, 740, 2 * L + 1));
        b.Add(g.Linha(0, F + L, 740, F + L));
        const bool aprox = ExibeTributosAproximadosDANFE(d, n);
        std::vector<double> div;
        if (aprox) {
            div = {460};
            div.insert(div.begin(), 460 - 116);
            while (div.size() < 4)
                div.insert(div.begin(), div.front() - 116);
        } else {
            div = {573 - 144};
            while (div.size() < 3)
                div.insert(div.begin(), div.front() - 144);
        }
        dec.divisoresImposto = div;
        QStringList titulos = {
            QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
            QStringLiteral("BASE CÁLC. ICMS SUBST."), QStringLiteral("VALOR DO ICMS SUBST.")};
        const QStringList valores = ValoresImpostoDANFE(n, aprox);
        if (aprox)
            titulos << QStringLiteral("VALOR APROX. DOS TRIBUTOS");
        std::vector<double> inicios = {0};
        inicios.insert(inicios.end(), div.begin(), div.end());
        inicios.push_back(573);
        for (size_t i = 0; i + 1 < inicios.size(); ++i) {
            if (i > 0)
                g.Divisor(b, inicios[i], F, F + L, QStringLiteral("divImposto"));
            g.Campo(b, inicios[i], F, inicios[i + 1] - inicios[i], L, titulos[static_cast<int>(i)],
                    valores[static_cast<int>(i)], HAlign::Right);
        }
        g.Divisor(b, 573, F, F + 2 * L + 1);
        g.Campo(b, 573, F, 167, L, QStringLiteral("VALOR TOTAL DOS PRODUTOS"),
                FormatarMoedaDANFE(t.vProd), HAlign::Right);
        b.Add(g.Caixa(573, F + L, 167, L - 1, kCinza));
        const QStringList linha2 = {QStringLiteral("VALOR DO FRETE"),
                                    QStringLiteral("VALOR DO SEGURO"), QStringLiteral("DESCONTO"),
                                    QStringLiteral("OUTRAS DESP. ACESS."),
                                    QStringLiteral("VALOR DO IPI")};
        const QStringList valores2 = ValoresImposto2DANFE(n);
        const std::vector<double> x2 = {0, 112, 228, 344, 460, 573};
        for (qsizetype i = 0; i < linha2.size(); ++i) {
            if (i > 0)
                g.Divisor(b, x2[i], F + L, F + 2 * L + 1);
            g.Campo(b, x2[i], F + L, x2[i + 1] - x2[i], L, linha2[i], valores2[i], HAlign::Right);
        }
        g.Campo(b, 573, F + L, 167, L, QStringLiteral("VALOR TOTAL DA NOTA"),
                FormatarMoedaDANFE(t.vNF), HAlign::Right, QStringLiteral("totalNota"));
        b.height = g.U(F + 2 * L + 1 + 2);
        bloco(std::move(b));
    }
    // Carrier and volumes.
    {
        const auto& tr = n.Transp;
        const int volumes = tr.Vol.Count();
        dec.volumes = volumes;
        const double alturaVolume = 11;
        const double extra = volumes > 1 ? (volumes - 1) * alturaVolume : 0;
        dec.alturaTransporte = 3 * L + 1 + extra;
        Band b;
        tituloBloco(b, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        b.Add(g.Caixa(0, F, 740, dec.alturaTransporte).Named("transporteMoldura"));
        b.Add(g.Linha(0, F + L, 740, F + L));
        b.Add(g.Linha(0, F + 2 * L, 740, F + 2 * L));
        const std::vector<double> d1 = {0, 316, 424, 501, 581, 614, 740};
        const QStringList& t1 = kTitulosTransportador1DANFE;
        const QStringList v1 =
            ValoresTransportador1DANFE(n, FormatarCNPJouCPFDANFE(tr.Transporta.CNPJCPF));
        for (size_t i = 0; i + 1 < d1.size(); ++i) {
            if (i > 0)
                g.Divisor(b, d1[i], F, F + (d1[i] == 581 ? 2 * L : L));
            g.Campo(b, d1[i], F, d1[i + 1] - d1[i], L, t1[static_cast<int>(i)],
                    v1[static_cast<int>(i)], i == 5 ? HAlign::Center : HAlign::Left);
        }
        g.Divisor(b, 380, F + L, F + 2 * L);
        g.Divisor(b, 614, F, F + dec.alturaTransporte);
        const std::vector<double> d2 = {0, 380, 581, 614, 740};
        const QStringList& t2 = kTitulosTransportador2DANFE;
        const QStringList v2 = ValoresTransportador2DANFE(n);
        for (size_t i = 0; i + 1 < d2.size(); ++i) {
            g.Campo(b, d2[i], F + L, d2[i + 1] - d2[i], L, t2[static_cast<int>(i)],
                    v2[static_cast<int>(i)]);
        }
        const std::vector<double> d3 = {0, 91, 226, 356, 487, 614, 740};
        const QStringList& t3 = kTitulosVolumesDANFE;
        const std::vector<HAlign>& a3 = kAlinhamentosVolumesDANFE;
        for (size_t i = 0; i + 1 < d3.size(); ++i) {
            if (i > 0)
                g.Divisor(b, d3[i], F + 2 * L, F + dec.alturaTransporte);
            b.Add(g.Texto(d3[i] + 3, F + 2 * L + 1, d3[i + 1] - d3[i] - 6, 9,
                          t3[static_cast<int>(i)], g.Titulo()));
        }
        for (int v = 0; v < volumes; ++v) {
            const QStringList vals = ValoresVolumeDANFE(tr.Vol.Items(v));
            const double y = F + 3 * L - 13 + v * alturaVolume;
            for (size_t i = 0; i + 1 < d3.size(); ++i) {
                b.Add(g.Texto(d3[i] + 4, y, d3[i + 1] - d3[i] - 8, 12, vals[static_cast<int>(i)],
                              g.Valor(a3[i]))
                          .Named(QStringLiteral("volume%1").arg(v)));
            }
        }
        b.height = g.U(F + dec.alturaTransporte + 2);
        bloco(std::move(b));
    }

    // ---- item grid ----
    const double LC = d.LarguraCodProd;
    const bool desconto = d.ManterColunaDesconto(n.Total.ICMSTot.vDesc.ToDouble());
    dec.descontoVisivel = desconto;
    double xq = 359, wq = 45, xu = 404, wu = 50, xt = 455, wt = 52;
    if (!desconto) {
        const double direita = 553;
        const double w = std::round((direita - xq - 12) / 3);
        wq = w;
        xu = xq + w + 4;
        wu = w;
        xt = xu + wu + 4;
        wt = direita - xt;
    }
    dec.larguraQuantidade = wq;
    dec.larguraUnitario = wu;
    dec.larguraTotal = wt;
    const double wCodigo = LC;
    dec.tituloCodigo = wCodigo < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.")
                                     : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO");
    const double wDescricaoTitulo = 243 - 3 - (LC + 2 + 2);
    dec.tituloDescricao = wDescricaoTitulo < 73 ? QStringLiteral("DESCR. PROD. / SERV.")
                                                : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
    const bool simples = n.Emit.CRT == TCRT::crtSimplesNacional || n.Emit.CRT == TCRT::crtMEI;
    DataBand itens;
    itens.dataset = QStringLiteral("ITENS");
    itens.repeatHeader = true;
    // The titles also head a page that only the continuation of the complementary
    // information opens.
    itens.repeatHeaderToEnd = true;
    Band& ci = itens.header;
    double y0 = 0;
    if (!dec.faixa.isEmpty()) {
        ci.Add(
            g.Texto(296, 3, 148, 22, dec.faixa, g.Fonte(16, true, HAlign::Center)).Named("faixa"));
        ci.elements.back().fill = QColor(0x80, 0x80, 0x80);
        y0 += 30;
    }
    if (!dec.contingencia.isEmpty()) {
        Element e = g.Texto(0, y0, 740, 19, dec.contingencia, g.Fonte(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(e.Named("avisoContingencia"));
        ci.Add(
            g.Texto(1, y0 + 22, 738, 10, entradaContingencia, g.Fonte(8, false, HAlign::Center)));
        y0 += 36;
    }
    {
        Element t1 =
            g.Texto(0, y0, 740, 10, QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"), g.TituloBloco());
        t1.printWhen = [](const BandContext& c) { return c.Page() == 1; };
        Element t2 =
            g.Texto(0, y0, 740, 10, QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"),
                    g.TituloBloco());
        t2.printWhen = [](const BandContext& c) { return c.Page() > 1; };
        ci.Add(t1);
        ci.Add(t2);
        const double tt = y0 + 11;
        ci.Add(g.Caixa(0, tt, 740, 19, kCinza));
        const auto col = [&](double x, double w, const QString& texto) {
            TextStyle s = g.Titulo(HAlign::Center);
            s.wordWrap = true;
            ci.Add(g.Texto(x, tt + 1, w, 18, texto, s));
            if (x > 0)
                ci.Add(g.Linha(x, tt, x, tt + 19));
        };
        col(0, LC, dec.tituloCodigo);
        col(LC + 2, 243 - LC - 2, dec.tituloDescricao);
        col(243, 39, QStringLiteral("NCM / SH"));
        col(282, 25, simples ? QStringLiteral("CSOSN\n/ CST") : QStringLiteral("CST"));
        col(307, 23, QStringLiteral("CFOP"));
        col(330, 29, QStringLiteral("UNID."));
        col(xq, wq, wq < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"));
        col(xu, wu, wu < 62 ? QStringLiteral("VALOR\nUNITÁRIO") : QStringLiteral("VALOR UNITÁRIO"));
        col(xt, wt, wt < 53 ? QStringLiteral("VALOR\nTOTAL") : QStringLiteral("VALOR TOTAL"));
        if (desconto)
            col(508, 46, QStringLiteral("DESCONTO"));
        col(554, 55, QStringLiteral("BASE\nCÁLC. ICMS"));
        col(609, 41, QStringLiteral("VALOR\nI.C.M.S."));
        col(650, 40, QStringLiteral("VALOR\nI.P.I."));
        col(690, 50, QStringLiteral("ALÍQUOTAS\nICMS   IPI"));
        ci.height = g.U(tt + 19);
    }
    const double alturaItem = d.EspacoEntreProdutos >= 13 ? d.EspacoEntreProdutos : 12;
    auto dsItens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"),
        QStringList{"COD", "DESC", "NCM", "CST", "CFOP", "UN", "QT", "VUN", "VTOT", "VDESC", "BC",
                    "VICMS", "VIPI", "PICMS", "PIPI", "INFAD", "SOMBRA", "N"});
    auto dsInfAd = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("INFAD"), QStringList{QStringLiteral("N"), QStringLiteral("TEXTO")});
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        QString cst;
        if (it.Imposto.ISSQN.cListServ.isEmpty()) {
            cst = OrigemMercadoriaToStr(it.Imposto.ICMS.orig) +
                  d.ManterCst(n.Emit.CRT, it.Imposto.ICMS.CSOSN, it.Imposto.ICMS.CST);
        }
        const auto [un, qt, vun] = UnidadeDoItem(d, p);
        const QString infAd = InfAdProdSeparada(d, it.infAdProd);
        dsItens->AppendRow(
            {d.ManterCodigo(p.cEAN, p.cProd), d.ManterXProd(n, i), p.NCM, cst, p.CFOP, un, qt, vun,
             FormatarMoedaDANFE(p.vProd), FormatarMoedaDANFE(p.vDesc),
             FormatarMoedaDANFE(it.Imposto.ICMS.vBC), FormatarMoedaDANFE(it.Imposto.ICMS.vICMS),
             FormatarMoedaDANFE(it.Imposto.IPI.vIPI), FormatarMoedaDANFE(it.Imposto.ICMS.pICMS),
             FormatarMoedaDANFE(it.Imposto.IPI.pIPI), infAd,
             d.AlternaCoresProdutos && (i % 2 == 1) ? 1 : 0, i});
        if (!infAd.isEmpty()) {
            dsInfAd->AppendRow({i, infAd});
        }
    }
    {
        Band& row = itens.detail;
        row.height = g.U(alturaItem);
        Element fundo = Element::Rect(0, 0, g.U(740), g.U(alturaItem), 0, fpCorDestaqueProdutos);
        fundo.printWhen = [](const BandContext& c) { return c.Field("SOMBRA").toInt() == 1; };
        row.Add(fundo.ToBandBottom().Named("fundoItem"));
        // The row's borders and dividers reach its bottom however far its texts grow.
        row.Add(g.Caixa(0, 0, 740, alturaItem).ToBandBottom().Named("bordaItem"));
        for (double x : std::vector<double>{LC + 2, 243, 282, 307, 330, xq, xu, xt}) {
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        }
        if (desconto)
            row.Add(g.Linha(508, 0, 508, alturaItem).ToBandBottom().Named("divisorItem"));
        for (double x : {554.0, 609.0, 650.0, 690.0, 714.0}) {
            row.Add(g.Linha(x, 0, x, alturaItem).ToBandBottom().Named("divisorItem"));
        }
        TextStyle cel;
        cel.family = QStringLiteral("Arial");
        cel.pointSize = 8 * 0.75;
        const auto celula = [&](double x, double w, const char* campo, HAlign h,
                                bool cresce = false) {
            TextStyle s = cel;
            s.hAlign = h;
            Element e = Element::Text(g.U(x), g.U(1), g.U(w), g.U(alturaItem - 2),
                                      QStringLiteral("[%1]").arg(campo), s);
            if (cresce)
                e.Stretch();
            row.Add(e.Named(QString::fromLatin1(campo)));
        };
        celula(1, LC - 2, "COD", HAlign::Left, true);
        celula(LC + 4, 243 - (LC + 2) - 24 + 20, "DESC", HAlign::Left, true);
        celula(243, 39, "NCM", HAlign::Center);
        celula(282, 25, "CST", HAlign::Center);
        celula(307, 23, "CFOP", HAlign::Center);
        celula(330, 29, "UN", HAlign::Center, true);
        celula(xq, wq, "QT", HAlign::Right, true);
        celula(xu, wu, "VUN", HAlign::Right, true);
        celula(xt, wt, "VTOT", HAlign::Right);
        if (desconto)
            celula(508, 45, "VDESC", HAlign::Right);
        celula(554, 54, "BC", HAlign::Right);
        celula(609, 40, "VICMS", HAlign::Right);
        celula(650, 39, "VIPI", HAlign::Right);
        celula(690, 23, "PICMS", HAlign::Right);
        celula(714, 25, "PIPI", HAlign::Right);
        // The item's additional information on a row of its own below it.
        DataBand infAd;
        infAd.dataset = QStringLiteral("INFAD");
        infAd.masterField = QStringLiteral("N");
        infAd.detailField = QStringLiteral("N");
        infAd.detail.height = g.U(14);
        infAd.detail.Add(g.Caixa(0, 0, 740, 14).ToBandBottom());
        infAd.detail.Add(
            Element::Text(g.U(4), g.U(1), g.U(655), g.U(12), QStringLiteral("[TEXTO]"), cel)
                .Stretch()
                .Named("infAdProd"));
        itens.details.push_back(std::move(infAd));
    }
    if (n.Det.Count() > 0) {
        r.masters.push_back(std::move(itens));
    }

    // ---- additional data, ISSQN and continuation ----
    const DadosAdicionais adicionais = DividirDadosAdicionais(d, n, 458, 120);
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
        rod.Add(g.Texto(0, 0, 740, 10, QStringLiteral("CÁLCULO DO ISSQN"), g.TituloBloco()));
        rod.Add(g.Caixa(0, F, 740, L + 1));
        const std::vector<double> xs = {0, 185, 370, 555, 740};
        const QStringList& ts = kTitulosISSQNDANFE;
        const QStringList vs = ValoresISSQNDANFE(n);
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            if (i > 0)
                g.Divisor(rod, xs[i], F, F + L + 1);
            g.Campo(rod, xs[i], F, xs[i + 1] - xs[i], L, ts[static_cast<int>(i)],
                    vs[static_cast<int>(i)], i == 0 ? HAlign::Left : HAlign::Right);
        }
        yr = 52;
    }
    {
        const double frame = std::max(136.0, alturaMemo + 16);
        rod.Add(g.Texto(0, yr, 740, 10, QStringLiteral("DADOS ADICIONAIS"), g.TituloBloco()));
        rod.Add(g.Caixa(0, yr + 20, 740, frame));
        rod.Add(g.Linha(468, yr + 20, 468, yr + 20 + frame));
        rod.Add(
            g.Texto(3, yr + 22, 300, 9, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), g.Titulo()));
        rod.Add(g.Texto(471, yr + 22, 260, 9, QStringLiteral("RESERVADO AO FISCO"), g.Titulo()));
        rod.Add(Element::Text(g.U(8), g.U(yr + 34), g.U(458), g.U(alturaMemo),
                              LiteralText(primeira), memo)
                    .Named("dadosAdicionais"));
        rod.Add(Element::Text(g.U(475), g.U(yr + 34), g.U(261), g.U(120),
                              LiteralText(n.procNFe.xMsg), memo));
        if (!dec.homologacao.isEmpty()) {
            rod.Add(g.Texto(0, yr + 80, 740, 22, dec.homologacao, g.Fonte(19, true, HAlign::Center))
                        .Named("homologacao"));
        }
        const double yb = yr + 20 + frame + 2;
        if (!d.Usuario.isEmpty()) {
            rod.Add(g.Texto(3, yb, 450, 11, TextoImpressaoDANFE(d), g.Titulo()));
        }
        if (!d.Sistema.isEmpty()) {
            rod.Add(g.Texto(562, yb, 177, 11, d.Sistema, g.Titulo(HAlign::Right)));
        }
        yr = yb + 12;
    }
    if (canhotoRodape) {
        for (Element e : corte.elements) {
            e.rect.translate(0, g.U(yr));
            rod.Add(std::move(e));
        }
        yr += 16;
        for (Element e : canhoto.elements) {
            e.rect.translate(0, g.U(yr));
            rod.Add(std::move(e));
        }
        yr += 57;
    }
    rod.height = g.U(yr);
    rod.printWhen = pagina1;
    if (!continuacao.isEmpty()) {
        Band& s = r.summary;
        s.startNewPage = !d.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
        s.Add(g.Linha(0, 10, 740, 10));
        s.Add(g.Texto(8, 12, 600, 9, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"),
                      g.Titulo()));
        s.Add(Element::Text(g.U(8), g.U(24), g.U(673), g.U(12), LiteralText(continuacao), memo)
                  .Stretch()
                  .Named("continuacao"));
        s.height = g.U(40);
    }

    // ---- watermark ----
    if (!d.MarcadAgua.isEmpty() && QFileInfo(d.MarcadAgua).isFile()) {
        const QImage marca(d.MarcadAgua);
        if (!marca.isNull()) {
            Element m =
                Element::Picture(g.U((740 - 327) / 2.0), g.U(670), g.U(327), g.U(234), marca);
            r.background.Add(m.Named("marcaDagua"));
            Element m2 =
                Element::Picture(g.U((740 - 327) / 2.0), g.U(300), g.U(327), g.U(234), marca);
            r.background.Add(m2.Named("marcaDagua"));
            r.background.elements[0].printWhen = pagina1;
            r.background.elements[1].printWhen = [](const BandContext& c) { return c.Page() > 1; };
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
