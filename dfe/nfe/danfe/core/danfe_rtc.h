#pragma once

#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include <QImage>
#include <vector>

#include "dfe/nfe/danfe/core/danfe_rl.h"

// The base form of the tax-reform DANFE layouts, the layouts of the system's own notes: every
// field a bordered box with its title, each block under a grey strip, the issuer's regime, the
// IBS, CBS and IS totals with the FCP/DIFAL and monophasic groups, per item the bases, rates
// and values of the old and new taxes with dot leaders, and the note's QR code beside the
// additional data. The portrait and landscape layouts give the measures and the receipt stub.

namespace dfe::nfe {

namespace rtc {
class Caixas;
}
class TFxNFeDANFeRTC;

class TfrlDANFeRLRTC : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() final;

    struct Decisoes {
        QString textoStatus, faixa, contingencia, homologacao;
        QString tituloProtocolo, valorProtocolo;
        double bandaFatura = 0;  // units
        double bandaPagamento = 0;
        bool fcpDifal = false, monoICMS = false, monoIBSCBS = false, issqn = false,
             transporte = false, qrCode = false;
        QImage qr;  // the QR symbol with its one-module quiet zone, one pixel per module
        QString dadosPrimeiraPagina, continuacao;
    };
    const Decisoes& Decidido() const { return decisoes_; }

    // "Rotulo" followed by the dots that bring the value to the end of a column of width
    // largura (units) in the font.
    static QString ComPontos(const QString& rotulo, const QString& valor,
                             const platform::report::TextStyle& fonte, double largura);

    // The measures of a layout (units). Every row of boxes overlaps the previous by one unit.
    struct Medidas {
        double paginaLargura = 210, paginaAltura = 297;  // mm
        double largura = 742;                            // bands
        // Field box: height, title and value places.
        double alturaCampo = 24, tituloX = 2, valorX = 3, valorY = 10, alturaValor = 13,
               fonteValor = 10;
        // Blocks: the strip's top, the first row of boxes, the rows' distance.
        double topoFaixa = 2, primeiraLinha = 15, passoLinha = 23;
        // Header: height and the widths of its boxes and rows.
        double alturaCabecalho = 160;
        double larguraEmitente = 234, larguraDANFE = 120, larguraChave = 390;
        std::vector<double> linhaNatureza{353, 390}, linhaIE{291, 245, 208}, linhaRegime{403, 340};
        // The issuer's name and address reach the address and the box's bottom (portrait) or
        // keep their designed heights.
        bool emitenteAjustaAlturas = true;
        bool logoEmCima = true;  // LogoemCima applies
        // Item titles: height, the column lefts, the description memo's width, the widths of
        // the first base, rate and value labels.
        double alturaTitulosItens = 37, alturaTitulos = 22, topoFaixaItens = 1;
        std::vector<double> colunas{0, 149, 195, 251, 314, 378, 472, 593};
        double larguraDescricao = 145, larguraBase = 91, larguraAliq = 56, larguraVal = 69;
        // The item strip's top border only under a banner.
        bool bordaItensSoComFaixa = false;
        // Additional data: strip, boxes, memos and QR box.
        double larguraFaixaDados = 611, larguraInf = 367, memoInf = 361, larguraFisco = 245,
               memoFisco = 239, xQRCode = 616, topoQRCode = 2, alturaDados = 102;
        // Footer halves and the continuation memo.
        double larguraRodapeEsq = 371, xRodapeDir = 371, larguraRodapeDir = 371;
        double memoContinuacao = 736;
        // Invoice: the four boxes' lefts and widths; instalments: columns' distance, widths
        // and places of due date and value; payments: the form's width.
        std::vector<double> fatEsq{0, 185, 369, 553}, fatLarg{186, 185, 185};
        double passoColuna = 246, larguraDup = 98, xVenc = 97, larguraVenc = 70, xValor = 166,
               larguraValor = 81, larguraForma = 167;
        double alturaVolume = 12;         // per volume line
        double outrasDespesasTotais = 0;  // 1: "OUTRAS DESPESAS ACESSÓRIAS"
        // Height the page-1 stub takes from the page (title or footer bands).
        double alturaCanhoto = 70;
        // Pages after the first widened from C to E units (0: not widened).
        int larguraDesenho = 0, larguraExpandida = 0;
    };

    // The texts of the receipt stub.
    struct TextosCanhoto {
        QString sentenca;
        TResumoCanhoto resumo;  // empty: hidden
        QString numero, serie;
    };

protected:
    explicit TfrlDANFeRLRTC(Medidas m) : m_(std::move(m)) {}
    // Places the stub of page 1; the footer is complete when this runs.
    virtual void MontarCanhoto(platform::report::ReportDefinition& r, const TextosCanhoto& t,
                               const rtc::Caixas& g) = 0;
    // Adjusts the bands for the pages after the first (the layout's own part).
    virtual void AjustarPaginasSeguintes(platform::report::ReportDefinition& r,
                                         const rtc::Caixas& g) {
        (void)r;
        (void)g;
    }
    // A width of the design as widened on the pages after the first.
    double Expandida(double largura) const;

    Medidas m_;

private:
    // The header of every page.
    void Cabecalho(platform::report::Band& cab, const rtc::Caixas& g, const TFxNFeDANFeRTC& rtc,
                   const QString& numero, const QString& serie, const QString& chave);

    Decisoes decisoes_;
};

}  // namespace dfe::nfe
