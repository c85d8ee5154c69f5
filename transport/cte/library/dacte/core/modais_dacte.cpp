/*
 * Turns the transport-mode part of a CT-e into report bands: road, full load, air and waterway.
 * Each band function reads the CT-e, creates one band of fixed height through the drawing object
 * it is given, adds rules and named fields at coordinates inside that band, and returns it;
 * nothing is kept between calls. Positions are written by hand, so row heights must add up to the
 * band height, and fields must move together with their dividers. The A5 function draws nothing
 * and only fills a plain structure.
 */
#include <QStringList>

#include "platform/base/format_settings.h"
#include "transport/cte/library/dacte/core/blocos_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

// The modal blocks of the A4 DACTE and the road data of the A5 one.

namespace transport::cte {
namespace {

using platform::base::Currency;
// Several rows below use literal widths that end at 741 (592 + 149, 590 + 151, 620 + 121) instead
// of W, so a change of the width has to be carried into them by hand.
constexpr double W = kLarguraDACTe;

// A date of zero or less counts as not filled in and gives an empty text, so its box prints blank.
QString Data(platform::base::TDateTime d) {
    return d > 0 ? FormatarDataDACTe(d) : QString();
}

// ",0.00" in the system format (the Brazilian one backoffice installs).
QString Sistema(Currency v) {
    return FormatarValorDACTe(QStringLiteral(",0.00"), v);
}

}  // namespace

// The band takes one of three shapes: before version 3 with CIOT, LOTAÇÃO and date; from version 3
// with RNTRC and date only; and for model 67 from version 3 with the chartering row alone. The
// choices are first made into local texts, which the drawing then follows. The single row starts
// at 12 and is 32 high, which gives the band height of 44.
Band BlocoModalRodoviario(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 44;
    Band b = g.Bloco(altura, QStringLiteral("rlb_10_ModRodFracionado"));
    // A simplified CT-e that substitutes none carries its road data in infModal.
    const TRodo& rodo =
        c.ide().tpCTe == TTipoCTe::tcCTeSimp ? c.infModal().rodo() : c.infCTeNorm().rodo();
    const bool v3 = c.infCTe().versao >= 3;
    QString titulo;
    QString ciotRotulo = QStringLiteral("CIOT"), ciot = rodo.CIOT;
    QString lotaRotulo = QStringLiteral("LOTAÇÃO"), lota;
    QString data;
    bool separadores = true;
    // From version 3 the CIOT and LOTAÇÃO fields are dropped: an empty label is the signal that
    // skips a field further down, and separadores drops their two dividers. The date comes from
    // dProg alone; rodo.dPrev is not read.
    if (v3) {
        titulo = QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO");
        ciotRotulo.clear();
        ciot.clear();
        lotaRotulo.clear();
        separadores = false;
        data = Data(c.Compl().Entrega().comData().dProg);
    } else {
        const bool lotacao = rodo.lota == TLotacao::ltSim;
        titulo = lotacao
                     ? QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - LOTAÇÃO")
                     : QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - CARGA FRACIONADA");
        lota = lotacao ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        // dPrev wins when it is filled; otherwise dProg is used, and if that is zero too the box
        // stays blank.
        data = rodo.dPrev > 0 ? Data(rodo.dPrev) : Data(c.Compl().Entrega().comData().dProg);
    }
    b.Add(g.Texto(0, 1, W, 10, titulo, TDesenhoDACTe::Fonte(7, true, HAlign::Center))
              .Named(QStringLiteral("tituloRodoviario")));
    b.Add(g.Linha(0, 12, W, 12));
    if (v3 && c.ide().modelo == 67) {
        // Chartering: the owner's data when it has them, else the service's and the issuer's.
        const TRodoOS& os = c.infCTeNorm().rodoOS();
        const TPropOS& prop = os.veic().prop();
        // One filled field is enough to take all three values from the owner, so sources are not
        // mixed: an owner with a TAF but no state registration prints an empty registration, not
        // the service's.
        const bool dono = !prop.TAF.isEmpty() || !prop.NroRegEstadual.isEmpty();
        const QString taf = dono ? prop.TAF : os.TAF;
        const QString registro = dono ? prop.NroRegEstadual : os.NroRegEstadual;
        const QString documento = dono ? prop.CNPJCPF : c.Emit().CNPJ;
        DesenharCaixasDACTe(b, g, 12, 32, altura,
                            {{0, 148, "TERMO AUTORIZAÇÃO DE FRETAMENTO", "TAF", taf},
                             {148, 148, "Nº DE REGISTRO ESTADUAL", "NroRegEstadual", registro},
                             {296, 148, "PLACA DO VEÍCULO", "placa", os.veic().placa},
                             {444, 148, "RENAVAM DO VEÍCULO", "RENAVAM", os.veic().RENAVAM},
                             {592, 149, "CNPJ/CPF", "CNPJCPF", documento}});
        // Leaves before the RNTRC row, which would be drawn over the same area.
        return b;
    }
    g.Campo(b, 0, 12, 120, 32, QStringLiteral("RNTRC DA EMPRESA"), rodo.RNTRC,
            QStringLiteral("RNTRC"));
    b.Add(g.Linha(120, 12, 120, altura));
    // With an empty label the space from 120 to 320 stays blank. The date keeps its place at 320,
    // so fields do not shift between versions.
    if (!ciotRotulo.isEmpty()) {
        g.Campo(b, 120, 12, 140, 32, ciotRotulo, ciot, QStringLiteral("CIOT"));
    }
    if (!lotaRotulo.isEmpty()) {
        g.Campo(b, 260, 12, 60, 32, lotaRotulo, lota, QStringLiteral("lotacao"));
    }
    if (separadores) {
        b.Add(g.Linha(260, 12, 260, altura).Named(QStringLiteral("separadorCIOT")));
        b.Add(g.Linha(320, 12, 320, altura).Named(QStringLiteral("separadorLotacao")));
    }
    g.Campo(b, 320, 12, 120, 32, QStringLiteral("DATA PREVISTA DE ENTREGA"), data,
            QStringLiteral("dataPrevista"));
    b.Add(g.Linha(440, 12, 440, altura));
    b.Add(g.Texto(444, 16, W - 448, 26,
                  QStringLiteral("ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE "
                                 "TRANSPORTE RODOVIÁRIO EM VIGOR"),
                  TDesenhoDACTe::Memo(6.5, HAlign::Center)));
    return b;
}

// Vehicles fill the left half and toll vouchers the right half down to 75; driver and seals follow
// from 75 to 107. Whether the band belongs on the page is not decided here.
Band BlocoLotacao(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 107;
    Band b = g.Bloco(altura, QStringLiteral("rlb_11_ModRodLot104"));
    const TRodo& rodo = c.infCTeNorm().rodo();
    // Parallel lists with one entry per vehicle in each. Empty values are appended too, because
    // line k of all four columns must describe the same vehicle; skipping a blank plate would
    // shift the ones after it.
    QStringList tipo, placa, uf, rntrc;
    for (int k = 0; k < rodo.veic().Count(); ++k) {
        const auto& v = rodo.veic().Items(k);
        tipo << (v.tpVeic == TTipoVeiculo::tvTracao ? QStringLiteral("Tração")
                                                    : QStringLiteral("Reboque"));
        placa << v.placa;
        uf << v.UF;
        rntrc << v.Prop().RNTRC;
    }
    QStringList forn, compra, pagador;
    for (int k = 0; k < rodo.valePed().Count(); ++k) {
        const auto& p = rodo.valePed().Items(k);
        forn << FormatarCNPJDACTe(p.CNPJForn);
        compra << p.nCompra;
        pagador << FormatarCNPJDACTe(p.CNPJPg);
    }
    const double meio = W / 2;
    b.Add(g.Texto(0, 1, meio, 9, QStringLiteral("IDENTIFICAÇÃO DO CONJ. TRANSPORTADOR"),
                  TDesenhoDACTe::Fonte(6.5, true, HAlign::Center)));
    b.Add(g.Texto(meio, 1, meio, 9, QStringLiteral("INFORMAÇÕES REFERENTES AO VALE-PEDÁGIO"),
                  TDesenhoDACTe::Fonte(6.5, true, HAlign::Center)));
    b.Add(g.Linha(0, 11, W, 11));
    b.Add(g.Linha(meio, 0, meio, 75));
    // Prints a title and the whole list as one text box, one line per entry. The box runs from 21
    // to 74, just above the rule at 75, and its height does not grow with the number of entries.
    const auto coluna = [&](double x, double w, const QString& titulo, const QStringList& l,
                            const QString& nome) {
        b.Add(g.Texto(x + 2, 12, w - 4, 8, titulo, TDesenhoDACTe::Fonte(5.5)));
        b.Add(g.Texto(x + 2, 21, w - 4, 53, l.join('\n'), TDesenhoDACTe::Fonte(6)).Named(nome));
    };
    coluna(0, 90, QStringLiteral("TIPO"), tipo, QStringLiteral("veicTipo"));
    coluna(90, 100, QStringLiteral("PLACA"), placa, QStringLiteral("veicPlaca"));
    coluna(190, 50, QStringLiteral("UF"), uf, QStringLiteral("veicUF"));
    coluna(240, meio - 240, QStringLiteral("RNTRC"), rntrc, QStringLiteral("veicRNTRC"));
    coluna(meio, 125, QStringLiteral("CNPJ FORNECEDOR"), forn, QStringLiteral("CNPJForn"));
    coluna(meio + 125, 120, QStringLiteral("NÚMERO COMPROVANTE"), compra,
           QStringLiteral("nCompra"));
    coluna(meio + 245, meio - 245, QStringLiteral("CNPJ RESPONSÁVEL"), pagador,
           QStringLiteral("CNPJPg"));
    b.Add(g.Linha(0, 75, W, 75));
    QString motorista, cpf;
    // Only the first driver is printed, as there is a single box; without drivers both texts stay
    // empty.
    if (rodo.moto().Count() > 0) {
        motorista = rodo.moto().Items(0).xNome;
        cpf = FormatarCPFDACTe(rodo.moto().Items(0).CPF);
    }
    QString lacres;
    for (int k = 0; k < rodo.lacRodo().Count(); ++k) {
        // The slash follows each seal, the last one included: seals 10 and 20 give 10/20/.
        lacres += rodo.lacRodo().Items(k).nLacre + '/';
    }
    g.Campo(b, 0, 75, 220, 32, QStringLiteral("NOME DO MOTORISTA"), motorista,
            QStringLiteral("motorista"));
    g.Campo(b, 220, 75, 150, 32, QStringLiteral("CPF DO MOTORISTA"), cpf,
            QStringLiteral("cpfMotorista"));
    g.Campo(b, meio, 75, meio, 32, QStringLiteral("IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO"), lacres,
            QStringLiteral("lacres"));
    b.Add(g.Linha(220, 75, 220, altura));
    return b;
}

// Three rows fill the band: 12 to 40, 40 to 68 and 68 to 97. The rules and dividers repeat these
// numbers, so a new row height must be changed there as well.
Band BlocoModalAereo(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 97;
    Band b = g.BlocoTitulado(altura, QStringLiteral("rlb_12_ModAereo"),
                             QStringLiteral("INFORMAÇÕES ESPECÍFICAS DO MODAL AÉREO"));
    const TAereo& a = c.infCTeNorm().aereo();
    DesenharCaixasDACTe(
        b, g, 12, 28, 40,
        {{0, W / 2, "CARACTERISTICAS ADICIONAIS DO SERVIÇO", "xCaracSer", c.Compl().xCaracSer},
         {W / 2, W / 2, "CARACTERISTICAS ADICIONAIS DO TRANSPORTE", "xCaracAd",
          c.Compl().xCaracAd}});
    b.Add(g.Linha(0, 40, W, 40));
    g.Campo(b, 0, 40, 140, 28, QStringLiteral("NÚMERO OPERACIONAL"), a.nOCA,
            QStringLiteral("nOCA"));
    b.Add(g.Texto(142, 41, 300, 8, QStringLiteral("DADOS DA TARIFA"), TDesenhoDACTe::Fonte(5.5)));
    // The tariff fields start at 48 and are 20 high, which leaves 8 units for their heading and
    // still ends them at 68 with their neighbours. TRECHO is printed as an empty box.
    g.Campo(b, 140, 48, 70, 20, QStringLiteral("TRECHO"), QString(), QStringLiteral("trecho"));
    g.Campo(b, 210, 48, 60, 20, QStringLiteral("CL"), a.tarifa().CL, QStringLiteral("CL"));
    g.Campo(b, 270, 48, 80, 20, QStringLiteral("CÓDIGO"), a.tarifa().cTar, QStringLiteral("cTar"));
    g.Campo(b, 350, 48, 100, 20, QStringLiteral("VALOR"), Sistema(a.tarifa().vTar),
            QStringLiteral("vTar"), HAlign::Right);
    g.Campo(b, 450, 40, 140, 28, QStringLiteral("CONTA CORRENTE"), a.IdT, QStringLiteral("IdT"));
    // Pads with zeros to ten digits: 123 prints as 0000000123 and zero as ten zeros. A longer
    // number is not cut.
    g.Campo(b, 590, 40, 151, 28, QStringLiteral("NÚMERO DA MINUTA"),
            QString::number(a.nMinu).rightJustified(10, '0'), QStringLiteral("nMinu"));
    for (const double x : {140.0, 450.0, 590.0}) {
        b.Add(g.Linha(x, 40, x, 68));
    }
    b.Add(g.Linha(0, 68, W, 68));
    g.Campo(b, 0, 68, 250, 29, QStringLiteral("LOJA OU AGENTE EMISSOR"), a.xLAgEmi,
            QStringLiteral("xLAgEmi"));
    g.Campo(b, 250, 68, 80, 29, QStringLiteral("RETIRA"),
            c.ide().retira == TRetira::rtSim ? QStringLiteral("SIM") : QStringLiteral("NÃO"),
            QStringLiteral("retira"));
    g.Campo(b, 330, 68, 411, 29, QStringLiteral("DADOS RELATIVOS A RETIRADA DA CARGA"),
            c.ide().xDetRetira, QStringLiteral("xDetRetira"));
    b.Add(g.Linha(250, 68, 250, altura));
    b.Add(g.Linha(330, 68, 330, altura));
    return b;
}

// The rows run from 12 to 38, 38 to 64 and 64 to 92; as in the air band, the rules between them
// repeat these limits.
Band BlocoModalAquaviario(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 92;
    Band b = g.BlocoTitulado(altura, QStringLiteral("rlb_13_ModAquaviario"),
                             QStringLiteral("DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO"));
    const TAquav& a = c.infCTeNorm().aquav();
    QStringList balsas;
    for (int k = 0; k < a.balsa().Count(); ++k) {
        balsas << a.balsa().Items(k).xBalsa;
    }
    // Stays empty for a value other than the two tested, so the box prints blank.
    QString navegacao;
    if (a.tpNav == dfe::TTipoNavegacao::tnInterior) {
        navegacao = QStringLiteral("INTERIOR");
    } else if (a.tpNav == dfe::TTipoNavegacao::tnCabotagem) {
        navegacao = QStringLiteral("CABOTAGEM");
    }
    DesenharCaixasDACTe(b, g, 12, 26, 38,
                        {{0, W / 2, "PORTO DE EMBARQUE", "prtEmb", a.prtEmb},
                         {W / 2, W / 2, "PORTO DE DESTINO", "prtDest", a.prtDest}});
    b.Add(g.Linha(0, 38, W, 38));
    DesenharCaixasDACTe(
        b, g, 38, 26, 64,
        {{0, W / 2, "IDENTIFICAÇÃO DO NAVIO / REBOCADOR", "xNavio", a.xNavio},
         {W / 2, W / 2, "IDENTIFICAÇÃO DA(S) BALSA(S)", "balsas", balsas.join('/')}});
    b.Add(g.Linha(0, 64, W, 64));
    DesenharCaixasDACTe(b, g, 64, 28, altura,
                        {{0, 200, "IDENTIFICAÇÃO DOS CONTEINERS", "conteiners", QString()},
                         {200, 140, "VR DA B. DE CALC. AFRMM", "vPrest", Sistema(a.vPrest)},
                         {340, 130, "VLR DO AFRMM", "vAFRMM", Sistema(a.vAFRMM)},
                         {470, 150, "TIPO DE NAVEGAÇÃO", "tpNav", navegacao},
                         {620, 121, "DIREÇÃO", "direc", DirecaoToDescricao(a.direc)}});
    return b;
}

// The flag for the full-load block and the SIM or NÃO text come from one test, so they cannot
// disagree. The date is dPrev alone, with no fall back to dProg.
TDadosRodoviarioA5 DadosRodoviarioA5(const TCTe& c) {
    TDadosRodoviarioA5 d;
    const TRodo& rodo = c.infCTeNorm().rodo();
    d.rntrc = rodo.RNTRC;
    d.ciot = rodo.CIOT;
    d.blocoLotacao = rodo.lota == TLotacao::ltSim;
    d.lotacao = d.blocoLotacao ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    d.dataPrevista = Data(rodo.dPrev);
    return d;
}

}  // namespace transport::cte
