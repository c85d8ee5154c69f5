/*
 * Draws the national-standard NFS-e as a report. Preparar starts a new definition, computes the
 * printable width in layout units, fills the page header and then builds one named band after
 * another. The bands become masters over a dataset named UM; the item table, when there is one,
 * runs over its own dataset and is inserted between two batches so that the printed order holds.
 * Names and positions are kept in bandas_ for Banda to look up after a preparation. The line-break
 * marker is shared by the whole program and should be set before preparing.
 */
#include "nfse/library/danfse/core/danfse_padrao_nacional.h"

#include <QDateTime>
#include <QStringList>

#include "dfe/codes/core/conversao.h"
#include "nfse/library/danfse/core/formatos_danfse.h"
#include "nfse/library/danfse/core/textos_danfse.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_engine.h"

namespace nfse::library {
namespace {

using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::LiteralText;
using platform::report::TextStyle;
using namespace danfse;

// One marker for all reports: setting it affects each later preparation, whichever object runs it.
// While it is empty no text is searched for breaks.
QString g_quebraDeLinha;

// Holds a heading of 9 and a value of 11, which leaves 2 units before the next row.
constexpr double kLinha = 22;  // one row of headings and values

// Text neither wraps nor stretches through this style; where wrapping is needed, the caller sets
// wordWrap on its own copy.
TextStyle Fonte(double pontos, bool negrito = false, HAlign h = HAlign::Left) {
    TextStyle s;
    s.family = QStringLiteral("Liberation Sans");
    s.pointSize = pontos;
    s.bold = negrito;
    s.hAlign = h;
    return s;
}

// A party's values as its band prints them.
struct DadosParte {
    // The order matters: Preparar fills this struct with positional braces, and since all the
    // members are QString, a swapped pair would compile and print under the wrong heading.
    QString documento, inscricao, fone, nome, municipioUF, ibgeCep, endereco, email;
};

// Builds the elements of the bands in layout units over the printable width.
class Desenho {
public:
    // The width is given in layout units, before scaling; it becomes a report measure when passed
    // to U.
    Desenho(double escala, double largura) : escala_(escala), W(largura) {}

    // Scales first and converts afterwards. Positions and sizes go through here exactly once; a
    // band height that has been stored is already converted.
    double U(double u) const { return dfe::Mm(u * escala_); }
    double Coluna() const { return W / 4; }

    Element Texto(double x, double y, double w, double h, const QString& t,
                  const TextStyle& s) const {
        // Values from the document go through LiteralText, unlike the page counter and the item
        // cells, whose bracketed expressions are handed to Element::Text directly for the engine
        // to resolve.
        return Element::Text(U(x), U(y), U(w), U(h), LiteralText(t), s);
    }
    // A heading and its value below it, in the columns [coluna, coluna + span).
    void Campo(Band& b, int linha, int coluna, const QString& titulo, const QString& valor,
               int span = 1) const {
        // With W = 800 a column is 200 wide, so row 2, column 1 gives x = 202, y = 46 and a width
        // of 196; the heading starts at 46 and the value runs from 55 to 66.
        const double x = coluna * Coluna() + 2;
        const double y = 2 + linha * kLinha;
        const double w = span * Coluna() - 4;
        b.Add(Texto(x, y, w, 9, titulo, Fonte(6, true)));
        b.Add(Texto(x, y + 9, w, 11, valor, Fonte(7)));
    }
    void Titulo(Band& b, const QString& titulo) const {
        // Takes row 0 of column 0, which is why titled bands put their first field in column 1.
        b.Add(Texto(2, 2, Coluna() - 4, 11, titulo, Fonte(7, true)));
    }
    void Fechar(Band& b, double altura) const {
        // The height is set before the line that uses it and is already converted, so the line
        // takes it without U. Changing the height after this call would leave the line's
        // coordinates at the old value.
        b.height = U(altura);
        b.Add(Element::Line(0, b.height, U(W), b.height).ToBandBottom());
    }
    // The three rows of a party (provider, taker, recipient, intermediary) under its title.
    void Parte(Band& b, const QString& titulo, const DadosParte& p) const {
        // Leaves the band open: the caller closes it with its own height and may first add rows,
        // as the provider does with row 3. The three rows used here end at 66 units.
        Titulo(b, titulo);
        Campo(b, 0, 1, QStringLiteral("CNPJ / CPF / NIF"), p.documento);
        Campo(b, 0, 2, QStringLiteral("Inscrição Municipal"), p.inscricao);
        Campo(b, 0, 3, QStringLiteral("Telefone"), p.fone);
        Campo(b, 1, 0, QStringLiteral("Nome / Nome Empresarial"), p.nome, 2);
        Campo(b, 1, 2, QStringLiteral("Município / Sigla UF"), p.municipioUF);
        Campo(b, 1, 3, QStringLiteral("Código IBGE / CEP"), p.ibgeCep);
        Campo(b, 2, 0, QStringLiteral("Endereço"), p.endereco, 2);
        Campo(b, 2, 2, QStringLiteral("E-mail"), p.email, 2);
    }
    // The band of a party the NFS-e does not identify: one line of text.
    void ParteAusente(Band& b, const QString& texto) const {
        // Closes the band itself, so the caller must not call Fechar again, which would add a
        // second line.
        b.Add(Texto(2, 4, W - 4, 12, texto, Fonte(7, true, HAlign::Center)));
        Fechar(b, 20);
    }

private:
    double escala_;

public:
    double W;
};

// The band name beside its band.
struct BandaNomeada {
    QString nome;
    Band banda;
};

// "a% b% c%" of the rates as numbers.
QString Taxas(std::initializer_list<Currency> taxas) {
    QStringList partes;
    // A zero rate is printed as well, because the reader tells the rates apart by their position.
    for (const Currency t : taxas)
        partes << Numero(t) + QLatin1Char('%');
    return partes.join(QLatin1Char(' '));
}

// An approximate tax: its value, else its percentage, else zero.
QString TributoAproximado(Currency valor, Currency percentual) {
    // A positive amount wins even when a percentage is also filled; zero or negative amounts count
    // as not informed.
    if (valor > Currency())
        return MoedaSempre(valor);
    if (percentual > Currency())
        return Numero(percentual) + QStringLiteral(" %");
    return MoedaSempre(Currency());
}

QString ComQuebras(QString texto, const QString& quebra) {
    // The test is needed because QString::replace with an empty search text inserts the
    // replacement around each character. The text is taken by value, so the caller's string stays
    // as it was.
    if (!quebra.isEmpty())
        texto.replace(quebra, QStringLiteral("\n"));
    return texto;
}

}  // namespace

void TfrlXDANFSeRLPadraoNacional::QuebradeLinha(const QString& aQuebradeLinha) {
    // Stores the marker for the whole program, not for this object; a report already prepared is
    // not changed.
    g_quebraDeLinha = aQuebradeLinha;
}

QString TfrlXDANFSeRLPadraoNacional::QuebraDeLinhaAtual() {
    return g_quebraDeLinha;
}

const platform::report::Band* TfrlXDANFSeRLPadraoNacional::Banda(const QString& nome) const {
    // Searches by name and follows the stored position into the current layout. The result is null
    // for an unknown name or before the first preparation, and the pointer stops being valid when
    // Preparar runs again and rebuilds the masters. The page header is not registered here.
    for (const auto& [n, i] : bandas_)
        if (n == nome)
            return &RLNFSe.Layout.masters.at(i).detail;
    return nullptr;
}

QString TfrlXDANFSeRLPadraoNacional::Marca(const TFxNFSeXDANFSeClass& d, const TNFSe& n) {
    // The three tests run from weakest to strongest and each overwrites the one before. A
    // cancelled document from the test environment therefore shows the cancellation, and a filled
    // chSubstda replaces both other marks.
    QString marca;
    // Either source is enough: the print settings or the document itself.
    if (d.Producao == TnfseSimNao::snNao || n.Producao == TnfseSimNao::snNao)
        marca = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    // Four independent signs of cancellation, from the print settings, the cancellation date and
    // the two status fields; one of them suffices.
    if (d.Cancelada || n.NfseCancelamento.DataHora != 0 ||
        n.SituacaoNfse == TStatusNFSe::snCancelado || n.StatusRps == TStatusRPS::srCancelado)
        marca = QStringLiteral("NFS-e CANCELADA");
    if (!n.subst.chSubstda.isEmpty())
        marca = QStringLiteral("NFS-e SUBSTITUÍDA");
    return marca;
}

QString TfrlXDANFSeRLPadraoNacional::InformacoesComplementares(const TFxNFSeXDANFSeClass& d,
                                                               const TNFSe& n,
                                                               const QString& quebra) {
    // Each entry becomes one paragraph and empty ones are left out, so the text has no blank lines
    // from missing data.
    QStringList linhas;
    if (!n.Servico.CodigoNBS.isEmpty())
        linhas << QStringLiteral("NBS: ") + n.Servico.CodigoNBS;
    const TDadosimovel& imovel = n.IBSCBS.imovel;
    // One filled field is enough to print both labels. The marker is put between them and then
    // converted: with | as marker, Cod. CIB: 1|Insc. Imob.: 2 prints on two lines.
    if (!imovel.cCIB.isEmpty() || !imovel.inscImobFisc.isEmpty())
        linhas << ComQuebras(QStringLiteral("Cod. CIB: ") + imovel.cCIB + quebra +
                                 QStringLiteral("Insc. Imob.: ") + imovel.inscImobFisc,
                             quebra);
    const TDadosConstrucaoCivil& obra = n.ConstrucaoCivil;
    if (!obra.CodigoObra.isEmpty() || !obra.inscImobFisc.isEmpty())
        linhas << ComQuebras(QStringLiteral("Cod. Obra: ") + obra.CodigoObra + quebra +
                                 QStringLiteral("Insc. Imob.: ") + obra.inscImobFisc,
                             quebra);
    if (!n.Servico.Evento.idAtvEvt.isEmpty())
        linhas << QStringLiteral("Cod. Evt.: ") + n.Servico.Evento.idAtvEvt;
    // Gathers the free texts in a fixed order, the print settings first and then the two of the
    // document, so that a marker is placed only between texts that exist.
    QStringList outras;
    for (const QString& t :
         {d.OutrasInformacaoesImp, n.OutrasInformacoes, n.InformacoesComplementares})
        if (!t.isEmpty())
            outras << t;
    // Markers typed inside the texts turn into line breaks too, since the conversion runs over the
    // joined result.
    if (!outras.isEmpty())
        linhas << ComQuebras(QStringLiteral("Inf. Compl.: ") + outras.join(quebra), quebra);
    const TtotTrib& tot = n.Servico.Valores.totTrib;
    // Added without a condition, so the result always has at least this line; a tax with neither
    // amount nor percentage is shown as zero.
    linhas << QStringLiteral("Totais Aproximados dos Tributos cfe. Lei n. 12.741/2012:") +
                  QStringLiteral(" Federais: ") +
                  TributoAproximado(tot.vTotTribFed, tot.pTotTribFed) +
                  QStringLiteral(" Estaduais: ") +
                  TributoAproximado(tot.vTotTribEst, tot.pTotTribEst) +
                  QStringLiteral(" Municipais: ") +
                  TributoAproximado(tot.vTotTribMun, tot.pTotTribMun);
    return linhas.join(QLatin1Char('\n'));
}

platform::report::PreparedReport TfrlXDANFSeRLPadraoNacional::Preparar() {
    // Both pointers are dereferenced without a test, so the document and the print settings must
    // be assigned before this call.
    TNFSe& n = *fpNFSe;
    const TFxNFSeXDANFSeRL& d = *fpDANFSe;
    platform::report::ReportDefinition& r = RLNFSe.Layout;
    // Starting from a new definition keeps a second preparation from adding its bands to those of
    // the first. The name list is cleared with it because its positions refer to the masters just
    // discarded.
    r = platform::report::ReportDefinition();
    bandas_.clear();
    FNumItem = 0;

    // ---- report event ----
    Detalhar = TNFSeRClass::DiscriminacaoTemLista(n.Servico.Discriminacao);
    RLNFSe.Title = QStringLiteral("NFS-e: ") + n.Numero;
    r.name = RLNFSe.Title;
    // Must come before the width is computed, because it applies the margins that the next
    // statement reads from the page.
    dfe::TDFeReportFortes::AjustarMargem(r, d);
    // Dividing by the scale cancels the multiplication in U, so the columns fill the printable
    // width at any scale. For 740 printable units and a scale of 0.5, W is 1480, a column is 370,
    // and 1480 x 0.5 gives 740 again.
    const double largura =
        dfe::Unidades(r.page.width - r.page.marginLeft - r.page.marginRight) / fpEscala;
    const Desenho g(fpEscala, largura);
    const double W = g.W;
    const double C = g.Coluna();

    // ---- page header: bands 01 and 02 ----
    Band& cab = r.pageHeader;
    {
        // 01 logos
        QImage logo;
        // Without a loadable logo the first column stays blank and the other header texts do not
        // move.
        if (dfe::TDFeReportFortes::CarregarLogo(logo, d.LogoNFSe)) {
            Element e = Element::Picture(g.U(2), g.U(2), g.U(C - 4), g.U(64), logo);
            e.keepAspect = true;
            cab.Add(e);
        }
        // The centre block runs from C to 2.4 C, which leaves a gap before the environment text at
        // 2.5 C.
        cab.Add(g.Texto(C, 6, C * 1.4, 14, QStringLiteral("DANFSe v2.0"),
                        Fonte(10, true, HAlign::Center)));
        cab.Add(g.Texto(C, 22, C * 1.4, 12, QStringLiteral("Documento Auxiliar da NFS-e"),
                        Fonte(8, false, HAlign::Center)));
        // Looks at the document alone, while the mark near the end of the report also considers
        // the print settings.
        if (n.Producao == TnfseSimNao::snNao)
            cab.Add(g.Texto(C, 38, C * 1.4, 12, QStringLiteral("NFS-e emitida em Homologação"),
                            Fonte(8, true, HAlign::Center)));
        const QString memo = QStringLiteral("Município: ") + n.infNFSe.xLocEmi + QLatin1Char('/') +
                             n.infNFSe.UFLocEmi + QLatin1Char('\n') +
                             QStringLiteral("Ambiente Gerador: ") +
                             ambGerDescricao(n.infNFSe.ambGer) + QLatin1Char('\n') +
                             QStringLiteral("Tipo Ambiente: ") +
                             (n.Producao == TnfseSimNao::snNao ? QStringLiteral("Homologação")
                                                               : QStringLiteral("Produção"));
        TextStyle m = Fonte(7);
        // A long municipality name wraps inside the fixed height of 36 units; this text does not
        // stretch, so the page counter below it stays at 50.
        m.wordWrap = true;
        cab.Add(g.Texto(C * 2.5, 4, C * 1.5 - 2, 36, memo, m).Named("Ambiente"));
        // Built without Texto because its bracketed names are expressions for the engine, not
        // document text.
        cab.Add(Element::Text(g.U(C * 2.5), g.U(50), g.U(C * 1.5 - 2), g.U(11),
                              QStringLiteral("Página: [Page#]/[TotalPages#]"),
                              Fonte(7, false, HAlign::Right)));
        cab.Add(Element::Line(0, g.U(69), g.U(W), g.U(69)));

        // 02 identification, from 69
        const double t = 69;
        // Reserves 272 units on the right for the verification text and the QR code. With W = 740
        // the three columns are (740 - 272) / 3 = 156 wide, so this header grid is not the
        // four-column grid of the bands and needs its own field helper.
        const double cw = (W - 272) / 3;
        const auto campo = [&](int linha, int coluna, const QString& titulo, const QString& valor,
                               int span = 1) {
            const double x = coluna * cw + 2;
            const double y = t + 2 + linha * kLinha;
            cab.Add(g.Texto(x, y, span * cw - 4, 9, titulo, Fonte(6, true)));
            cab.Add(g.Texto(x, y + 9, span * cw - 4, 11, valor, Fonte(7)));
        };
        // The access key is printed when it has exactly 50 characters, the length of a national
        // key; otherwise the verification code takes its place.
        campo(0, 0, QStringLiteral("CHAVE DE ACESSO DA NFS-E"),
              n.ChaveAcesso.size() == 50 ? n.ChaveAcesso : n.CodigoVerificacao, 3);
        campo(1, 0, QStringLiteral("NÚMERO DA NFS-E"), n.Numero);
        campo(1, 1, QStringLiteral("COMPETÊNCIA DA NFS-E"), Data(n.Competencia));
        campo(1, 2, QStringLiteral("DATA E HORA DA EMISSÃO DA NFS-E"), DataHora(n.DataEmissao));
        campo(2, 0, QStringLiteral("NÚMERO DA DPS"), n.IdentificacaoRps.Numero);
        campo(2, 1, QStringLiteral("SÉRIE DA DPS"), n.IdentificacaoRps.Serie);
        campo(2, 2, QStringLiteral("DATA E HORA DA EMISSÃO DA DPS"), DataHora(n.DataEmissaoRps));
        campo(3, 0, QStringLiteral("EMITENTE DA NFS-E"), Emitente(n.tpEmit));
        campo(3, 1, QStringLiteral("SITUAÇÃO DA NFS-E"), cStatDescricao(n.infNFSe.cStat));
        campo(3, 2, QStringLiteral("FINALIDADE"), finNFSeDescricao(n.IBSCBS.finNFSe));
        // Without a link there is no code to draw, yet the three verification lines beside it are
        // still printed.
        if (!n.Link.isEmpty()) {
            const QImage qr = dfe::TDFeReportFortes::ImagemQRCode(n.Link);
            cab.Add(
                Element::Picture(g.U(W - 86), g.U(t + 4), g.U(80), g.U(80), qr).Named("QRCode"));
        }
        const char* const linhas[] = {"A autenticidade desta NFS-e pode ser verificada",
                                      "pela leitura deste código QR ou pela consulta da",
                                      "chave de acesso no portal nacional da NFS-e"};
        // The lines sit at 93, 104 and 115 units. They end at W - 88, two units before the QR code
        // begins.
        for (int i = 0; i < 3; ++i)
            cab.Add(g.Texto(W - 270, t + 24 + i * 11, 182, 11, QString::fromUtf8(linhas[i]),
                            Fonte(5.5, false, HAlign::Center)));
        // The header ends at 69 + 120 = 189 units, below the last field row and the QR code, which
        // end at 157 and 153.
        cab.height = g.U(t + 120);
        cab.Add(Element::Line(0, cab.height, g.U(W), cab.height));
    }

    std::vector<BandaNomeada> bandas;
    // The reference points into the vector and may dangle after the next call, which can move the
    // stored bands. Each section below therefore finishes its band inside its own block before
    // another one is made.
    const auto nova = [&](const QString& nome) -> Band& {
        bandas.push_back({nome, Band()});
        return bandas.back().banda;
    };
    // The bands made so far, in order, as masters over the one-row dataset.
    const auto publicar = [&] {
        for (BandaNomeada& banda : bandas) {
            DataBand db;
            db.dataset = QStringLiteral("UM");
            db.detail = std::move(banda.banda);
            // The position is noted before the band is appended, so the current size is exactly
            // the index the band is about to receive.
            bandas_.emplace_back(banda.nome, r.masters.size());
            r.masters.push_back(std::move(db));
        }
        // The bands were moved out above; without clearing, the second call would publish them
        // again as empty masters under the same names.
        bandas.clear();
    };

    // ---- 03 provider ----
    {
        Band& b = nova(QStringLiteral("rlbBanda03_Emitente"));
        // The provider's data comes from the issuer block of the returned NFS-e, except the
        // municipality code, which is taken from n.Prestador. As for the other parties, a filled
        // NIF takes the place of the CNPJ or CPF.
        const TDadosPessoa& e = n.infNFSe.emit_;
        g.Parte(b, QStringLiteral("PRESTADOR / FORNECEDOR"),
                {e.Identificacao.Nif.isEmpty() ? Documento(e.Identificacao.CpfCnpj)
                                               : e.Identificacao.Nif,
                 e.Identificacao.InscricaoMunicipal, Fone(e.Contato.Telefone), Nome(e.RazaoSocial),
                 e.Endereco.xMunicipio + QLatin1Char('/') + e.Endereco.UF,
                 n.Prestador.Endereco.CodigoMunicipio + QStringLiteral(" / ") + CEP(e.Endereco.CEP),
                 Endereco(e.Endereco.Endereco, e.Endereco.Numero, e.Endereco.Complemento,
                          e.Endereco.Bairro),
                 e.Contato.Email});
        // A fourth row that other parties lack. It ends at 88 units, which is why this band is
        // closed at 110.
        g.Campo(b, 3, 0, QStringLiteral("Simples Nacional na Data de Competência"),
                SimplesNacional(n.OptanteSN), 2);
        g.Campo(b, 3, 2, QStringLiteral("Regime de Apuração Tributária pelo SN"), RegimeApuracao(n),
                2);
        g.Fechar(b, 110);
    }

    // ---- 04 taker ----
    {
        Band& b = nova(QStringLiteral("rlbBanda04_Tomador"));
        const TDadosTomador& t = n.Tomador;
        const TIdentificacao& id = t.IdentificacaoTomador;
        // A blank municipality code marks a foreign address: the postal code is then printed as it
        // stands, followed by (ext), instead of being passed through CEP.
        g.Parte(b, QStringLiteral("TOMADOR / ADQUIRENTE"),
                {id.Nif.isEmpty() ? Documento(id.CpfCnpj) : id.Nif, id.InscricaoMunicipal,
                 Fone(t.Contato.Telefone), Nome(t.RazaoSocial),
                 t.Endereco.xMunicipio + QLatin1Char('/') + t.Endereco.UF,
                 !t.Endereco.CodigoMunicipio.trimmed().isEmpty()
                     ? t.Endereco.CodigoMunicipio + QStringLiteral(" / ") + CEP(t.Endereco.CEP)
                     : t.Endereco.CEP + QStringLiteral(" (ext)"),
                 Endereco(t.Endereco.Endereco, t.Endereco.Numero, t.Endereco.Complemento,
                          t.Endereco.Bairro),
                 t.Contato.Email});
        g.Fechar(b, 84);
    }

    // ---- 05 recipient ----
    {
        Band& b = nova(QStringLiteral("rlbBanda05_Destinatario"));
        const TDadosdaPessoa& p = n.IBSCBS.dest;
        // The name decides: a recipient with a document but no name is printed as not identified.
        if (p.xNome.isEmpty()) {
            g.ParteAusente(b, QStringLiteral("DESTINATÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e"));
        } else {
            g.Parte(
                b, QStringLiteral("DESTINATÁRIO DA OPERAÇÃO"),
                {p.NIF.isEmpty() ? Documento(p.CNPJCPF) : p.NIF, p.IM, Fone(p.fone), Nome(p.xNome),
                 p.ender.DescricaoMunicipio + QLatin1Char('/') + p.ender.endNac.UF,
                 QString::number(p.ender.endNac.cMun) + QStringLiteral(" / ") +
                     CEP(p.ender.endNac.CEP),
                 Endereco(p.ender.xLgr, p.ender.nro, p.ender.xCpl, p.ender.xBairro), p.email});
            g.Fechar(b, 102);
        }
    }

    // ---- 06 intermediary ----
    {
        Band& b = nova(QStringLiteral("rlbBanda06_Intermediario"));
        const TDadosIntermediario& p = n.Intermediario;
        // Same rule as for the recipient, with RazaoSocial as the deciding field.
        if (p.RazaoSocial.isEmpty()) {
            g.ParteAusente(b, QStringLiteral("INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e"));
        } else {
            const auto& id = p.Identificacao;
            g.Parte(b, QStringLiteral("INTERMEDIÁRIO DA OPERAÇÃO"),
                    {id.Nif.isEmpty() ? Documento(id.CpfCnpj) : id.Nif, id.InscricaoMunicipal,
                     Fone(p.Contato.Telefone), Nome(p.RazaoSocial),
                     p.Endereco.xMunicipio + QLatin1Char('/') + p.Endereco.UF,
                     p.Endereco.CodigoMunicipio + QStringLiteral(" / ") + CEP(p.Endereco.CEP),
                     Endereco(p.Endereco.Endereco, p.Endereco.Numero, p.Endereco.Complemento,
                              p.Endereco.Bairro),
                     p.Contato.Email});
            g.Fechar(b, 120);
        }
    }

    // ---- 07 service ----
    {
        Band& b = nova(QStringLiteral("rlbBanda07_ServicoPrestado"));
        const TDadosServico& s = n.Servico;
        g.Titulo(b, QStringLiteral("SERVIÇO PRESTADO"));
        // Cuts by fixed positions, so the code is expected as six digits without separators:
        // 010701 becomes 01.07.01. The municipal code is then added after a slash when there is
        // one.
        QString codigo = s.ItemListaServico.mid(0, 2) + QLatin1Char('.') +
                         s.ItemListaServico.mid(2, 2) + QLatin1Char('.') +
                         s.ItemListaServico.mid(4, 2);
        if (!s.CodigoTributacaoMunicipio.isEmpty())
            codigo += QLatin1Char('/') + s.CodigoTributacaoMunicipio;
        g.Campo(b, 0, 1, QStringLiteral("Código de Tributação Nacional / Municípal"), codigo);
        // The code's text below it keeps its design height.
        constexpr double topoMemo = 22, alturaMemo = 18;
        TextStyle memo = Fonte(6);
        memo.wordWrap = true;
        // The municipal description has priority and the national one is used when it is empty.
        // The text wraps within a fixed box.
        b.Add(g.Texto(C + 2, topoMemo, C - 4, alturaMemo,
                      n.infNFSe.xTribMun.isEmpty() ? n.infNFSe.xTribNac : n.infNFSe.xTribMun,
                      memo));
        g.Campo(b, 0, 2, QStringLiteral("Código NBS"), s.CodigoNBS);
        // No country is Brazil (printed only; the document keeps its 0).
        const int pais = s.CodigoPais == 0 ? 1058 : s.CodigoPais;
        g.Campo(b, 0, 3, QStringLiteral("Local da Prestação / Sigla UF / País"),
                s.MunicipioPrestacaoServico + QStringLiteral(" / ") + CodigoPaisToSiglaISO(pais));
        // With an item list the heading is moved clear of the text above it. That text ends at 22
        // + 18 = 40, so the distance is 2, the heading moves from 38 to 41 and the band height
        // becomes 76 + 2 + 1 = 79. Without a list the values 38 and 84 stand.
        double topoTitulo = 38;
        double altura = 84;
        if (Detalhar) {
            altura = 76;
            const double fundoMemo = topoMemo + alturaMemo;
            if (topoTitulo < fundoMemo) {
                const double distancia = fundoMemo - topoTitulo;
                topoTitulo = fundoMemo + 1;
                altura += distancia + 1;
            }
        }
        b.Add(
            g.Texto(2, topoTitulo, W - 4, 9, QStringLiteral("Descrição do Serviço"), Fonte(6, true))
                .Named("TituloDescricao"));
        // When the description holds a list, the item table below replaces it and the raw text is
        // not printed. Otherwise the text may stretch the band to show all of it.
        if (!Detalhar) {
            TextStyle desc = Fonte(7);
            b.Add(g.Texto(2, topoTitulo + 9, W - 4, 11, s.Discriminacao, desc).Stretch());
        }
        g.Fechar(b, altura);
    }

    // Published now so that the item table, appended directly to the masters, comes right after
    // the service band.
    publicar();

    // ---- 08/09 item table ----
    auto itens = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("ITENS"),
        QStringList{"QTDE", "DESCRICAO", "UNITARIO", "TOTAL", "BASE", "ISS"});
    struct Coluna {
        const char* titulo;
        // Must equal a column name of the ITENS dataset, since the cell expression is built from
        // it: QTDE becomes [QTDE].
        const char* campo;
        double x, w;
        HAlign h;
    };
    // The four amount columns take 94 units each from the right edge and the description receives
    // the rest. With W = 740 it is 740 - 62 - 376 = 302 wide, so it ends at 364, where the unit
    // value begins.
    const Coluna colunas[] = {
        {"Qtde", "QTDE", 0, 60, HAlign::Center},
        {"Descrição", "DESCRICAO", 62, W - 62 - 4 * 94, HAlign::Left},
        {"Valor Unitário", "UNITARIO", W - 4 * 94, 92, HAlign::Right},
        {"Valor do Serviço", "TOTAL", W - 3 * 94, 92, HAlign::Right},
        {"Base Cálc. (%)", "BASE", W - 2 * 94, 92, HAlign::Right},
        {"Valor ISS", "ISS", W - 94, 92, HAlign::Right},
    };
    if (Detalhar) {
        const TItemServicoCollection& lista = n.Servico.ItemServico;
        // The sub-detail asks for records 1, 2, ... until they pass the items.
        for (int registro = 1; registro <= lista.Count(); ++registro) {
            // Records count from 1 and items from 0, so record 1 reads Items(0). The member keeps
            // the index of the last item after the loop.
            FNumItem = registro - 1;
            const TItemServicoCollectionItem& it = lista.Items(FNumItem);
            // The values follow the column order declared for the dataset; changing one list
            // requires changing the other.
            itens->AppendRow({Numero(it.Quantidade), it.Descricao, Numero(it.ValorUnitario),
                              Numero(it.ValorTotal), Numero(it.BaseCalculo), Numero(it.ValorISS)});
        }
        DataBand db;
        db.dataset = QStringLiteral("ITENS");
        // Repeats the column headings when the items continue on another page.
        db.repeatHeader = true;
        for (const Coluna& c : colunas) {
            db.header.Add(
                g.Texto(c.x + 2, 6, c.w - 4, 10, QString::fromUtf8(c.titulo), Fonte(6, true, c.h)));
            Element e = Element::Text(g.U(c.x + 2), g.U(2), g.U(c.w - 4), g.U(11),
                                      QStringLiteral("[%1]").arg(QLatin1String(c.campo)),
                                      Fonte(7, false, c.h));
            // The description is the one cell that may grow; the quantities and amounts stay on a
            // single line.
            if (QLatin1String(c.campo) == QLatin1String("DESCRICAO"))
                e.Stretch();
            db.detail.Add(e);
        }
        g.Fechar(db.header, 20);
        // Height without a closing line, so the items are not separated by rules; the header above
        // gets one from Fechar.
        db.detail.height = g.U(19);
        bandas_.emplace_back(QStringLiteral("rlbBanda08_ItensDetalhado"), r.masters.size());
        r.masters.push_back(std::move(db));
    }

    const Currency zero;
    const TValores& v = n.Servico.Valores;

    // ---- 10 municipal taxation ----
    {
        Band& b = nova(QStringLiteral("rlbBanda10_TributacaoMunicipal"));
        const TtribMun& tm = v.tribMun;
        g.Titulo(b, QStringLiteral("TRIBUTAÇÃO MUNICIPAL (ISSQN)"));
        g.Campo(b, 0, 1, QStringLiteral("Tipo de Tributação do ISSQN"),
                TributacaoISSQN(tm.tribISSQN));
        // Stays in place when the document names no place of incidence. The country is appended
        // only after a place, and only when its code is positive.
        QString incidencia = QStringLiteral("Nenhum");
        if (!n.infNFSe.xLocIncid.isEmpty()) {
            incidencia = n.infNFSe.xLocIncid + QStringLiteral(" / ") + n.infNFSe.UFLocIncid;
            if (tm.cPaisResult > 0)
                incidencia += QStringLiteral(" / ") + CodigoPaisToSiglaISO(tm.cPaisResult);
        }
        g.Campo(b, 0, 2, QStringLiteral("Município / Sigla UF / Pais de Incidência do ISSQN"),
                incidencia, 2);
        g.Campo(b, 1, 0, QStringLiteral("Regime Especial de Tributação"),
                RegimeEspecial(n.RegimeEspecialTributacao));
        g.Campo(b, 1, 1, QStringLiteral("Tipo de Imunidade do ISSQN"), Imunidade(tm.tpImunidade));
        g.Campo(b, 1, 2, QStringLiteral("Suspensão da Exigibilidade do ISSQN"),
                Suspensao(tm.tpSusp));
        g.Campo(b, 1, 3, QStringLiteral("Núm. do Processo Suspensão"),
                tm.nProcesso.isEmpty() ? QStringLiteral("-") : tm.nProcesso);
        g.Campo(b, 2, 0, QStringLiteral("Beneficio Municipal"), Beneficio(n));
        g.Campo(b, 2, 1, QStringLiteral("Cálculo do BM"), Moeda(n.infNFSe.valores.vCalcBM));
        g.Campo(b, 2, 2, QStringLiteral("Desconto Incondicionando"),
                Moeda(v.DescontoIncondicionado));
        // Adds the deduction documents and uses the single total when they sum to zero. Two
        // documents of 100 and 50 print 150, whatever ValorDeducoes holds.
        Currency deducoes;
        for (int i = 0; i < v.DocDeducao.Count(); ++i)
            deducoes += v.DocDeducao.Items(i).vDeducaoReducao;
        if (deducoes == zero)
            deducoes = v.ValorDeducoes;
        g.Campo(b, 2, 3, QStringLiteral("Total Deduções/Reduções"), Moeda(deducoes));
        g.Campo(b, 3, 0, QStringLiteral("BC ISSQN"), Moeda(n.infNFSe.valores.BaseCalculo));
        g.Campo(b, 3, 1, QStringLiteral("Alíquota Aplicada"),
                Percentual(n.infNFSe.valores.Aliquota));
        g.Campo(b, 3, 2, QStringLiteral("Retenção do ISSQN"), Retencao(tm.tpRetISSQN));
        g.Campo(b, 3, 3, QStringLiteral("ISSQN Apurado"), Moeda(n.infNFSe.valores.ValorIss));
        g.Fechar(b, 115);
    }

    // ---- 11 federal taxation ----
    const TtribFed& tf = v.tribFed;
    {
        Band& b = nova(QStringLiteral("rlbBanda11_TributacaoFederal"));
        // Decides where PIS and COFINS appear, so that they are not shown twice. With CSLL 10, PIS
        // 6.50 and COFINS 30 withheld, the social contributions show 46.50 and both own-assessment
        // fields a dash; otherwise they show 10, 6.50 and 30.
        const bool retido = tf.tpRetPisCofins == TtpRetPisCofins::trpcRetido;
        g.Titulo(b, QStringLiteral("TRIBUTAÇÃO FEDERAL (EXCETO CBS)"));
        g.Campo(b, 0, 1, QStringLiteral("IRRF"), Moeda(tf.vRetIRRF));
        g.Campo(b, 0, 2, QStringLiteral("Contribuição Previdenciária-Retida"), Moeda(tf.vRetCP));
        g.Campo(b, 0, 3, QStringLiteral("Contribuições Sociais-Retidas"),
                Moeda(retido ? tf.vRetCSLL + tf.vPis + tf.vCofins : tf.vRetCSLL));
        g.Campo(b, 1, 0, QStringLiteral("PIS - Débito Apuração Própria"),
                retido ? QStringLiteral("-") : Moeda(tf.vPis));
        g.Campo(b, 1, 1, QStringLiteral("COFINS-Débito Apuração Própria"),
                retido ? QStringLiteral("-") : Moeda(tf.vCofins));
        g.Campo(b, 1, 2, QStringLiteral("Descrição Contrib. Sociais-Retidas"),
                tpRetPisCofinsDescricao(tf.tpRetPisCofins), 2);
        g.Fechar(b, 60);
    }

    // ---- 12 IBS / CBS ----
    const TIBSCBSNfse& ibs = n.infNFSe.IBSCBS;
    // Kept outside the block because the totals band further down uses it as well.
    const TtotCIBS& tot = ibs.totCIBS;
    {
        Band& b = nova(QStringLiteral("rlbBanda12_TributacaoFederalIBSCBS"));
        const TgIBSCBS& gi = n.IBSCBS.valores.trib.gIBSCBS;
        const TvaloresIBSCBS& vi = ibs.valores;
        g.Titulo(b, QStringLiteral("TRIBUTAÇÃO IBS / CBS"));
        g.Campo(b, 0, 1, QStringLiteral("CST / cClassTrib"),
                gi.CST != dfe::TCSTIBSCBS::cstNenhum
                    ? dfe::CSTIBSCBSToStr(gi.CST) + QStringLiteral(" / ") + gi.cClassTrib
                    : QStringLiteral("-"));
        g.Campo(b, 0, 2,
                QStringLiteral("Indicador de Operação / Código IBGE Incidência / Município "
                               "Incidência / Sigla UF"),
                !n.IBSCBS.cIndOp.isEmpty()
                    ? n.IBSCBS.cIndOp + QStringLiteral(" / ") +
                          QString::number(ibs.cLocalidadeIncid) + QStringLiteral(" / ") +
                          ibs.xLocalidadeIncid + QLatin1Char('/') + ibs.UFLocalidadeIncid
                    : QStringLiteral("-"),
                2);
        // Summed here from three sources: the service values, the IBS/CBS group and the calculated
        // ISS. PIS and COFINS enter whether or not they are withheld.
        g.Campo(b, 1, 0, QStringLiteral("Exclusões e Reduções da BC"),
                Moeda(v.DescontoIncondicionado + vi.vCalcReeRepRes + n.infNFSe.valores.ValorIss +
                      tf.vPis + tf.vCofins));
        g.Campo(b, 1, 1, QStringLiteral("BC após Exclusões e Reduções"), Moeda(vi.vBC));
        // The sum serves only to tell whether there is a reduction; if so, all three rates are
        // printed, zeros included, in the order state, municipality, CBS.
        g.Campo(b, 1, 2, QStringLiteral("Red. Alíquota IBS / Red. Alíquota CBS"),
                vi.uf.pRedAliqUF + vi.mun.pRedAliqMun + vi.fed.pRedAliqCBS > zero
                    ? Taxas({vi.uf.pRedAliqUF, vi.mun.pRedAliqMun, vi.fed.pRedAliqCBS})
                    : QStringLiteral("-"));
        g.Campo(b, 1, 3, QStringLiteral("Alíq. - IBS UF / IBS Mun"),
                vi.uf.pIBSUF + vi.mun.pIBSMun > zero ? Taxas({vi.uf.pIBSUF, vi.mun.pIBSMun})
                                                     : QStringLiteral("-"));
        g.Campo(b, 2, 0, QStringLiteral("Alíq. Efetiva Estadual - IBS"),
                Percentual(vi.uf.pAliqEfetUF));
        g.Campo(b, 2, 1, QStringLiteral("Alíq. Efetiva Municípal - IBS"),
                Percentual(vi.mun.pAliqEfetMun));
        g.Campo(b, 2, 2, QStringLiteral("Valor Apurado Estadual - IBS"),
                Moeda(tot.gIBS.gIBSUFTot.vIBSUF));
        g.Campo(b, 2, 3, QStringLiteral("Valor Apurado Municipal - IBS"),
                Moeda(tot.gIBS.gIBSMunTot.vIBSMun));
        g.Campo(b, 3, 0, QStringLiteral("Valor Total Apurado - IBS"), Moeda(tot.gIBS.vIBSTot));
        g.Campo(b, 3, 1, QStringLiteral("Alíquota - CBS"), Percentual(vi.fed.pCBS));
        g.Campo(b, 3, 2, QStringLiteral("Alíq. Efetiva - CBS"), Percentual(vi.fed.pAliqEfetCBS));
        g.Campo(b, 3, 3, QStringLiteral("Valor Total Apurado - CBS"), Moeda(tot.gCBS.vCBS));
        g.Fechar(b, 112);
    }

    // ---- 13 totals ----
    {
        Band& b = nova(QStringLiteral("rlbBanda13_ValorTotaNFSe"));
        g.Titulo(b, QStringLiteral("VALOR TOTAL DA NFS-E"));
        g.Campo(b, 0, 1, QStringLiteral("Valor da Operação / Serviço"), Moeda(v.ValorServicos));
        g.Campo(b, 0, 2, QStringLiteral("Desconto Condicionado"), Moeda(v.DescontoCondicionado));
        g.Campo(b, 0, 3, QStringLiteral("Desconto Incondicionado"),
                Moeda(v.DescontoIncondicionado));
        // Printed as the document brings it, not added up from the taxes shown in the bands above.
        g.Campo(b, 1, 0, QStringLiteral("Total das Retenções (ISSQN / Federais)"),
                Moeda(n.infNFSe.valores.vTotalRet));
        g.Campo(b, 1, 1, QStringLiteral("Valor Líquido da NFS-e"),
                Moeda(n.infNFSe.valores.ValorLiquidoNfse));
        g.Campo(b, 1, 2, QStringLiteral("Total do IBS/CBS"),
                Moeda(tot.gIBS.vIBSTot + tot.gCBS.vCBS));
        // A total of zero means it was not informed, and the net value of the service values is
        // printed in its place.
        g.Campo(b, 1, 3, QStringLiteral("Valor Líquido da NFS-e + IBS/CBS"),
                MoedaSempre(tot.vTotNF != zero ? tot.vTotNF : v.ValorLiquidoNfse));
        g.Fechar(b, 63);
    }

    // ---- 14 complementary information and the status mark ----
    {
        Band& b = nova(QStringLiteral("rlbBanda14_InformacoesComplementares"));
        // Limited to the left half, because the status mark uses the right half of the same row.
        b.Add(g.Texto(2, 2, W / 2 - 4, 11, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
                      Fonte(7, true)));
        const QString marca = Marca(d, n);
        if (!marca.isEmpty())
            b.Add(g.Texto(W / 2, 1, W / 2 - 2, 13, marca, Fonte(9, true, HAlign::Right))
                      .Named("Marca"));
        // Reads the shared marker at this moment, so a marker set later has no effect on this
        // report. The text stretches the band beyond its 59 units when needed.
        b.Add(g.Texto(2, 15, W - 4, 11, InformacoesComplementares(d, n, g_quebraDeLinha), Fonte(7))
                  .Stretch()
                  .Named("InformacoesComplementares"));
        g.Fechar(b, 59);
    }

    // ---- 16 system ----
    {
        Band& b = nova(QStringLiteral("rlbBanda16_Sistema"));
        // The date depends on the user name: without one, neither is printed. The clock is read
        // when the report is prepared, not when it reaches the printer.
        if (!d.Usuario.isEmpty())
            b.Add(g.Texto(
                2, 3, W / 2 - 4, 11,
                QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                    QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                    QStringLiteral(" - ") + d.Usuario,
                Fonte(6)));
        if (!d.Sistema.isEmpty())
            b.Add(g.Texto(W / 2, 3, W / 2 - 2, 11, d.Sistema, Fonte(6, false, HAlign::Right)));
        b.height = g.U(18);
    }

    // ---- stub ----
    if (d.ImprimeCanhoto) {
        Band& b = nova(QStringLiteral("rlbCanhoto"));
        // The frame runs from 4 to 54 units, inside the band height of 55, so its lower edge stays
        // within the stub.
        b.Add(Element::Rect(0, g.U(4), g.U(W), g.U(50)));
        b.Add(g.Texto(4, 7, C - 8, 9, QStringLiteral("N. NFS-e / Chave NFS-e"), Fonte(6, true)));
        b.Add(g.Texto(4, 18, C - 8, 11, n.Numero, Fonte(7)));
        b.Add(g.Texto(4, 30, 2 * C - 8, 11, n.CodigoVerificacao, Fonte(7)));
        b.Add(g.Texto(C * 1.5, 7, 2 * C - 8, 9,
                      QStringLiteral("Identificação e Assinatura do Recebedor"), Fonte(6, true)));
        // The signature line, from 1.5 C to 3.1 C, stops short of the date field that starts at
        // 3.2 C.
        b.Add(Element::Line(g.U(C * 1.5), g.U(44), g.U(C * 3.1), g.U(44)));
        b.Add(g.Texto(C * 3.2, 7, C * 0.8 - 4, 9, QStringLiteral("DATA"), Fonte(6, true)));
        b.Add(g.Texto(C * 3.2, 30, C * 0.8 - 4, 11,
                      QStringLiteral("_______ / _______ / __________"), Fonte(6)));
        b.height = g.U(55);
    }

    // Publishes what was built since the first batch, which places it after the item table.
    publicar();

    auto um = std::make_shared<platform::report::ReportDataset>(QStringLiteral("UM"),
                                                                QStringList{QStringLiteral("X")});
    // Each true answer adds a row, and the masters over UM print once per row. The loop ends only
    // when RLNFSeNeedData answers false.
    while (RLNFSeNeedData())
        um->AppendRow({1});
    platform::report::ReportData dados;
    dados.Add(um);
    // Added even without an item list; the dataset is then empty and no band refers to it.
    dados.Add(itens);
    // The definition remains in RLNFSe.Layout after the return, which is what lets Banda find the
    // bands of the last preparation.
    return platform::report::PrepareReport(r, dados);
}

}  // namespace nfse::library
