/*
 * Lays out and prepares a printed DANFE, the paper form of a Brazilian electronic invoice, in a
 * variant with CBS, IBS and IS tax figures. Preparar first turns the invoice status into texts and
 * flags kept in decisoes_, then adds the page header, the blocks of page 1, the item grid with its
 * dataset and the footer, with a continuation page when the additional data overflow. Measures
 * come from m_ in design units and are scaled through a Caixas object built with fpEscala. Order
 * matters: the blocks add up the height that later limits how far the additional data may grow,
 * and the stub and the later pages are handled once the footer is finished.
 */
#include "dfe/nfe/danfe/core/danfe_rtc.h"

#include <QHash>
#include <QPainter>
#include <cmath>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_rtc_desenho.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"
#include "dfe/nfe/danfe/core/fx_nfe_danfe_rtc.h"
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

using rtc::Arial;
using rtc::kCinza;

}  // namespace

// Returns the label followed by as many dots as fit before a right-aligned value printed in the
// same cell. The value is only measured, not returned. With largura 60, a label of 20, a value of
// 15.3 and dots of 2, the value counts as 16 and (60 - 20 - 16 - 2) / 2 gives 11 dots.
QString TfrlDANFeRLRTC::ComPontos(const QString& rotulo, const QString& valor,
                                  const TextStyle& fonte, double largura) {
    // Text widths are converted to the same units as largura, so the subtraction below compares
    // like with like.
    const auto w = [&](const QString& t) {
        return Unidades(platform::report::MeasureTextWidth(fonte, t));
    };
    // The few labels repeat on every item: their width and dot width are measured once.
    struct Medida {
        // Label width rounded down to a whole unit.
        double w0;
        // Average width of one dot in whole units; it can be 0 for a very small font.
        int d;
    };
    // One cache per thread, so lookups need no lock. Entries are never removed, which suits a
    // small fixed set of labels but not free text.
    static thread_local QHash<QString, Medida> medidas;
    // The key holds the style attributes that tell cached fonts apart: family, size and bold. A
    // caller that varies another attribute affecting the width, such as italic, would need it
    // added here.
    const QString chave = fonte.family + QLatin1Char('|') + QString::number(fonte.pointSize) +
                          QLatin1Char('|') + QString::number(fonte.bold) + QLatin1Char('|') +
                          rotulo;
    auto it = medidas.constFind(chave);
    if (it == medidas.constEnd()) {
        const double w0 = std::floor(w(rotulo));
        // Ten dots are measured together and divided by ten, which spreads the rounding error of a
        // single narrow dot. The cast drops the fraction, so 27 units for ten dots give a dot
        // width of 2.
        const int d = static_cast<int>((std::floor(w(rotulo + QString(10, '.'))) - w0) / 10);
        it = medidas.insert(chave, Medida{w0, d});
    }
    int n = 0;
    // The test keeps a dot width of 0 from reaching the division; such a label is returned without
    // dots.
    if (it->d >= 1) {
        // The value is rounded up and 2 units are kept free so the dots do not touch it. When
        // label and value already fill the cell the quotient is negative, and max turns it into no
        // dots.
        n = std::max(0, static_cast<int>((largura - it->w0 - std::ceil(w(valor)) - 2) / it->d));
    }
    return rotulo + QString(n, '.');
}

// Scales a designed width by the ratio larguraExpandida / larguraDesenho, rounded to the nearest
// whole unit. If either measure is zero or negative, the width comes back unchanged.
double TfrlDANFeRLRTC::Expandida(double largura) const {
    const int C = m_.larguraDesenho, E = m_.larguraExpandida;
    if (C <= 0 || E <= 0)
        return largura;
    // Integer arithmetic on purpose: adding C / 2 before the division rounds instead of
    // truncating. With C = 100, E = 106 and a width of 45, (4770 + 50) / 100 gives 48. A fraction
    // in largura is dropped before scaling.
    return (E * static_cast<int>(largura) + C / 2) / C;
}

// Builds the whole report definition from fpNFe and the print options in fpDANFe and returns the
// prepared pages. Both pointers are dereferenced at once, so they must be set before the call.
platform::report::PreparedReport TfrlDANFeRLRTC::Preparar() {
    const TFxNFeDANFeRL& d = *fpDANFe;
    const TNFe& n = *fpNFe;
    const TFxNFeDANFeRTC rtc(&n);
    const Medidas& m = m_;
    const double W = m.largura;
    Decisoes& dec = decisoes_;
    // Reset first, because most fields below are assigned only under a condition and would
    // otherwise keep values from an earlier preparation.
    dec = Decisoes{};
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    platform::report::ReportDefinition& r = NovoLayout(m.paginaLargura, m.paginaAltura, chave);
    const rtc::Caixas g(m, fpEscala);
    // These two page tests complement each other: elements that share a position but differ
    // between page 1 and later pages use one each, so only one of them prints.
    const auto pagina1 = [](const BandContext& c) { return c.Page() == 1; };
    const auto depois = [](const BandContext& c) { return c.Page() > 1; };
    // toInt gives 0 for an empty or non-numeric status, which the code below treats as an invoice
    // with no answer yet.
    const int cStat = n.procNFe.cStat.toInt();
    const QString numero = QStringLiteral("Nº ") + d.NumeroDocumentoImpresso(n.Ide.nNF);
    // Padded to three digits, so series 1 prints as 001; a longer number is not cut.
    const QString serie =
        QStringLiteral("SÉRIE ") + QString::number(n.Ide.serie).rightJustified(3, '0');
    const auto V = [](double v) { return TFxNFeDANFeRTC::FormatarValor(v); };
    const HAlign D = HAlign::Right;

    // ---- status ----
    if (n.Ide.tpAmb == TFxTipoAmbiente::taHomologacao) {
        dec.homologacao = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL");
    }
    // The caller's cancelled flag wins over the stored status. An authorised status deliberately
    // leaves faixa and textoStatus empty, and a status outside the known groups shows the reason
    // text received with it.
    if (d.Cancelada) {
        dec.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (cStat == 0) {
        // Only normal and SCAN emission count as simply not sent; other emission types without a
        // status get no text here and rely on the contingency notice below. The assignment to
        // homologacao replaces the test-environment text when both apply.
        if (n.Ide.tpEmis == TFxTipoEmissao::teNormal || n.Ide.tpEmis == TFxTipoEmissao::teSCAN) {
            dec.textoStatus = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
            dec.homologacao = QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL");
        }
    } else if (CStatAutorizado(cStat)) {
    } else if (CStatCancelado(cStat)) {
        dec.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (CStatDenegado(cStat)) {
        dec.faixa = QStringLiteral("NF-e DENEGADA");
    } else {
        dec.textoStatus = n.procNFe.xMotivo;
    }
    // The banner text replaces the status text, so both places on the sheet say the same.
    if (!dec.faixa.isEmpty()) {
        dec.textoStatus = dec.faixa;
    }
    // DPEC gets its notice only while there is no protocol number; once one exists no contingency
    // banner is printed. Every other type except normal, SCAN included, gets the generic notice.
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
    // Needs both the date and the justification. The text is printed only beneath the contingency
    // banner, so it has no effect when dec.contingencia stays empty.
    if (n.Ide.dhCont > 0 && !n.Ide.xJust.isEmpty()) {
        entradaContingencia = QStringLiteral("Data / Hora da entrada em contingência: ") +
                              DataHoraDANFE(platform::base::TDateTimeToDateTime(n.Ide.dhCont)) +
                              QStringLiteral(" Motivo contingência: ") + n.Ide.xJust;
    }
    // Protocol.
    dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    // A protocol text supplied by the caller takes precedence over the number and receipt time
    // stored in the invoice. With neither, the value stays empty.
    if (!d.Protocolo.isEmpty()) {
        dec.valorProtocolo = d.Protocolo;
    } else if (!n.procNFe.nProt.isEmpty()) {
        dec.valorProtocolo =
            n.procNFe.nProt + QStringLiteral(" - ") + DataHoraDANFE(n.procNFe.dhRecbto);
    }
    // These two emission types show a generated contingency key in place of the protocol, even if
    // a protocol was found above. Without an FxNFe object to generate it, the box is left empty.
    if (n.Ide.tpEmis == TFxTipoEmissao::teContingencia || n.Ide.tpEmis == TFxTipoEmissao::teFSDA) {
        dec.tituloProtocolo = QStringLiteral("DADOS DA NF-E");
        dec.valorProtocolo =
            d.FxNFe() ? util::FormatarChaveAcesso(d.FxNFe()->GerarChaveContingencia(n)) : QString();
    } else if (n.Ide.tpEmis == TFxTipoEmissao::teDPEC && n.procNFe.nProt.isEmpty()) {
        dec.tituloProtocolo = QStringLiteral("NÚMERO DE REGISTRO DO EPEC");
        dec.valorProtocolo = d.Protocolo;
    }
    // Runs last so that cancellation or denial overrides the titles chosen above. Only the title
    // changes; the value already selected is kept.
    if (d.Cancelada || CStatCancelado(cStat)) {
        dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
    } else if (CStatDenegado(cStat)) {
        dec.tituloProtocolo = QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO");
    }

    // ---- stub texts (placed by the layout once the footer is done) ----
    TextosCanhoto canhoto;
    canhoto.sentenca = QStringLiteral("RECEBEMOS DE ") + n.Emit.xNome +
                       QStringLiteral(
                           " OS PRODUTOS/SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA "
                           "AO LADO");
    // The summary order is caller text, issue date, recipient name and note total; it stays empty
    // when the option is off.
    if (d.ExibeResumoCanhoto) {
        canhoto.resumo = {d.TextoResumoCanhoto, DataDANFE(n.Ide.dEmi), n.Dest.xNome,
                          FormatarMoedaDANFE(rtc.TotalNota().vNF)};
    }
    canhoto.numero = numero;
    canhoto.serie = serie;

    // ---- header (every page) ----
    Band& cab = r.pageHeader;
    cab.height = g.U(m.alturaCabecalho);
    Cabecalho(cab, g, rtc, numero, serie, chave);

    // ---- blocks of page 1 ----
    auto um = DatasetBlocosDANFE();
    double alturaBlocos = 0;
    // Takes the band by value and moves it into the report, so a caller must not use it
    // afterwards. The height must be set before the call, because it is divided by the scale and
    // added to alturaBlocos, which later decides how much room page 1 has left.
    const auto bloco = [&](Band b) {
        alturaBlocos += Unidades(b.height) / fpEscala;
        AcrescentarBlocoDANFE(r, std::move(b));
    };
    const double yF = m.topoFaixa;
    // The height of a block of k rows of boxes.
    const auto alturaBloco = [&](int k) { return g.Fileira(k - 1) + m.alturaCampo + 1; };
    // Recipient.
    {
        Band b;
        g.Faixa(b, yF, QStringLiteral(" DESTINATÁRIO / REMETENTE"));
        const auto& ed = n.Dest.EnderDest;
        const QString endereco = EnderecoImpresso(ed.xLgr, ed.nro, ed.xCpl, QStringLiteral(" "));
        const TDateTime hora = n.Ide.dSaiEnt;
        const QTime t = platform::base::TDateTimeToTime(hora);
        // A foreign identifier, when present, takes the place of the CNPJ or CPF and is printed as
        // it stands, without formatting.
        g.Linha(b, g.Fileira(0), g.Escalar({450, 180, 113}),
                {QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("CNPJ / CPF"),
                 QStringLiteral("DATA DE EMISSÃO")},
                {n.Dest.xNome,
                 n.Dest.idEstrangeiro.isEmpty() ? FormatarCNPJouCPFDANFE(n.Dest.CNPJCPF)
                                                : n.Dest.idEstrangeiro,
                 DataDANFE(n.Ide.dEmi)});
        g.Linha(b, g.Fileira(1), g.Escalar({370, 180, 81, 113}),
                {QStringLiteral("ENDEREÇO"), QStringLiteral("BAIRRO / DISTRITO"),
                 QStringLiteral("CEP"), QStringLiteral("DATA DE ENTRADA / SAÍDA")},
                {endereco, ed.xBairro, FormatarCEPImpresso(ed.CEP), DataDANFE(n.Ide.dSaiEnt)});
        // The time of departure is left blank when no date is set and also when the time is
        // exactly midnight, since a date stored without a time reads as 00:00:00.
        g.Linha(
            b, g.Fileira(2), g.Escalar({270, 150, 40, 171, 113}),
            {QStringLiteral("MUNICÍPIO"), QStringLiteral("FONE / FAX"), QStringLiteral("UF"),
             QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("HORA DE SAÍDA")},
            {ed.xMun, FormatarFoneImpresso(ed.fone), ed.UF, n.Dest.IE,
             hora != 0 && t != QTime(0, 0) ? t.toString(QStringLiteral("hh:mm:ss")) : QString()});
        b.height = g.U(alturaBloco(3));
        bloco(std::move(b));
    }
    // Generic so that pickup and delivery places can share it; any type with the same address
    // fields works. A place without a street name is taken as not informed and produces no block.
    const auto local = [&](const QString& titulo, const auto& l) {
        if (l.xLgr.isEmpty())
            return;
        Band b;
        g.Faixa(b, yF, titulo);
        const QString endereco = EnderecoImpresso(l.xLgr, l.nro, l.xCpl, QStringLiteral(" - "));
        const auto larguras = g.Escalar({450, 180, 113});
        g.Linha(b, g.Fileira(0), larguras,
                {QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("CNPJ / CPF"),
                 QStringLiteral("INSCRIÇÃO ESTADUAL")},
                {l.xNome, FormatarCNPJouCPFDANFE(l.CNPJCPF), l.IE});
        g.Linha(b, g.Fileira(1), larguras,
                {QStringLiteral("ENDEREÇO"), QStringLiteral("BAIRRO / DISTRITO"),
                 QStringLiteral("CEP")},
                {endereco, l.xBairro, FormatarCEPImpresso(l.CEP)});
        g.Linha(b, g.Fileira(2), larguras,
                {QStringLiteral("MUNICÍPIO"), QStringLiteral("FONE / FAX"), QStringLiteral("UF")},
                {l.xMun, FormatarFoneImpresso(l.fone), l.UF});
        b.height = g.U(alturaBloco(3));
        bloco(std::move(b));
    };
    local(QStringLiteral(" INFORMAÇÕES DO LOCAL DE RETIRADA"), n.Retirada);
    local(QStringLiteral(" INFORMAÇÕES DO LOCAL DE ENTREGA"), n.Entrega);
    // The boxes of a value at column c of three: to the right edge in the third.
    const auto larguraTerceira = [&](int c, double x, double w) { return c == 2 ? W - x : w; };
    // Invoice and instalments (every one of them).
    {
        // The two parts are independent: either may appear alone, and the strip is drawn only if
        // at least one does.
        const bool F = !n.Cobr.Fat.nFat.isEmpty() && d.ExibeCampoFatura;
        const bool Dp = rtc.ExibeFatura() && d.ExibeCampoDuplicata;
        if (F || Dp) {
            Band b;
            g.Faixa(b, yF, QStringLiteral(" FATURA / DUPLICATAS"));
            double y = g.Fileira(0);
            if (F) {
                const auto& fe = m.fatEsq;
                const auto& fl = m.fatLarg;
                g.Campo(b, fe[0], y, fl[0], QStringLiteral("DADOS DA FATURA - NÚMERO"),
                        n.Cobr.Fat.nFat);
                g.Campo(b, fe[1], y, fl[1], QStringLiteral("VALOR ORIGINAL"),
                        V(n.Cobr.Fat.vOrig.ToDouble()), D);
                g.Campo(b, fe[2], y, fl[2], QStringLiteral("VALOR DESCONTO"),
                        V(n.Cobr.Fat.vDesc.ToDouble()), D);
                g.Campo(b, fe[3], y, W - fe[3], QStringLiteral("VALOR LÍQUIDO"),
                        V(n.Cobr.Fat.vLiq.ToDouble()), D);
                // With invoice data in the first row, the instalments begin one row lower; without
                // it they keep the first row.
                y = g.Fileira(1);
            }
            int mostradas = 0;
            if (Dp) {
                // Instalments fill three per row, left to right: index 4 has 4 % 3 = 1 and 4 / 3 =
                // 1, so it lands in the second column of the second row.
                for (int i = 0; i < n.Cobr.Dup.Count(); ++i) {
                    const auto& dup = n.Cobr.Dup.Items(i);
                    const double x = m.passoColuna * (i % 3);
                    const double top = y + m.passoLinha * (i / 3);
                    g.Campo(b, x, top, m.larguraDup, QStringLiteral("FATURA/DUPLICATA"), dup.nDup,
                            HAlign::Left, QStringLiteral("duplicata"));
                    g.Campo(b, x + m.xVenc, top, m.larguraVenc, QStringLiteral("VENCIMENTO"),
                            DataDANFE(dup.dVenc));
                    g.Campo(b, x + m.xValor, top,
                            larguraTerceira(i % 3, x + m.xValor, m.larguraValor),
                            QStringLiteral("VALOR"), V(dup.vDup.ToDouble()), D);
                }
                mostradas = n.Cobr.Dup.Count();
            }
            // Dividing by 3.0 lets ceil count a partly filled row: four instalments need two rows.
            // With none shown, y already lies below the invoice row and the height is just y + 1.
            dec.bandaFatura = y + std::ceil(mostradas / 3.0) * m.passoLinha + 1;
            b.height = g.U(dec.bandaFatura);
            bloco(std::move(b));
        }
    }
    // Payments (every group).
    if (d.ExibeCampoDePagamento == TInformacoesDePagamento::eipQuadro && n.pag.Count() > 0) {
        Band b;
        g.Faixa(b, yF, QStringLiteral(" PAGAMENTO"));
        for (int i = 0; i < n.pag.Count(); ++i) {
            const auto& p = n.pag.Items(i);
            const double x = m.passoColuna * (i % 3);
            const double top = g.Fileira(i / 3);
            g.Campo(b, x, top, m.larguraForma, QStringLiteral("FORMA DE PAGAMENTO"),
                    TipoPagamentoToDescricao(p.tPag, p.xPag));
            g.Campo(b, x + m.xValor, top, larguraTerceira(i % 3, x + m.xValor, m.larguraValor),
                    QStringLiteral("VALOR"), V(p.vPag.ToDouble()), D);
        }
        dec.bandaPagamento = std::ceil(n.pag.Count() / 3.0) * m.passoLinha + m.primeiraLinha + 1;
        b.height = g.U(dec.bandaPagamento);
        bloco(std::move(b));
    }
    // Totals.
    const auto cinco = g.Escalar({149, 149, 149, 149, 150});
    const auto quatro = g.Escalar({186, 186, 186, 186});
    {
        const auto tn = rtc.TotalNota();
        Band b;
        g.Faixa(b, yF, QStringLiteral(" TOTAL DOS PRODUTOS E TOTAL DA NOTA"));
        g.Linha(b, g.Fileira(0), cinco,
                {QStringLiteral("VALOR TOTAL DOS PRODUTOS"), QStringLiteral("VALOR DO FRETE"),
                 QStringLiteral("VALOR DO SEGURO"), QStringLiteral("DESCONTO"),
                 m.outrasDespesasTotais > 0 ? QStringLiteral("OUTRAS DESPESAS ACESSÓRIAS")
                                            : QStringLiteral("OUTRAS DESPESAS")},
                {V(tn.vProd), V(tn.vFrete), V(tn.vSeg), V(tn.vDesc), V(tn.vOutro)},
                {D, D, D, D, D});
        g.Campo(b, 0, g.Fileira(1), W, QStringLiteral("VALOR TOTAL DA NOTA"), V(tn.vNF), D,
                QStringLiteral("totalNota"));
        b.height = g.U(alturaBloco(2));
        bloco(std::move(b));
    }
    // A block of one row of boxes under its strip.
    const auto blocoUmaLinha = [&](const QString& faixa, const std::vector<double>& larguras,
                                   const QStringList& titulos, const QStringList& valores,
                                   const std::vector<HAlign>& alinhamentos) {
        Band b;
        g.Faixa(b, yF, faixa);
        g.Linha(b, g.Fileira(0), larguras, titulos, valores, alinhamentos);
        b.height = g.U(alturaBloco(1));
        bloco(std::move(b));
    };
    const auto ti = rtc.TotalICMSIPI();
    blocoUmaLinha(QStringLiteral(" TOTAL DO ICMS / IPI"), cinco,
                  {QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
                   QStringLiteral("BASE DE CÁLCULO DO ICMS ST"), QStringLiteral("VALOR DO ICMS ST"),
                   QStringLiteral("VALOR DO IPI")},
                  {V(ti.vBC), V(ti.vICMS), V(ti.vBCST), V(ti.vST), V(ti.vIPI)}, {D, D, D, D, D});
    // A row of boxes continuing the block above (no strip, no top border of its own).
    const auto linhaSemFaixa = [&](const QStringList& titulos, const std::vector<double>& v) {
        Band b;
        QStringList valores;
        for (double x : v)
            valores << V(x);
        g.Linha(b, -1, quatro, titulos, valores, {D, D, D, D});
        b.height = g.U(m.passoLinha);
        bloco(std::move(b));
    };
    // The flag is recorded as well as tested, so decisoes_ shows which optional rows were printed;
    // the other optional rows do the same.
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
    blocoUmaLinha(
        QStringLiteral(" TOTAL DO IBS / CBS / IS"), quatro,
        {QStringLiteral("VALOR DA CBS"), QStringLiteral("VALOR DO IBS UF"),
         QStringLiteral("VALOR DO IBS MUNICÍPIO"), QStringLiteral("VALOR DO IMPOSTO SELETIVO")},
        {V(tr.vCBS), V(tr.vIBSUF), V(tr.vIBSMun), V(tr.vIS)}, {D, D, D, D});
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
        // Only the first box is left-aligned, because the municipal registration is an identifier
        // and not an amount.
        blocoUmaLinha(
            QStringLiteral(" CÁLCULO DO ISSQN"), quatro,
            {QStringLiteral("INSCRIÇÃO MUNICIPAL"), QStringLiteral("VALOR TOTAL DOS SERVIÇOS"),
             QStringLiteral("BASE DE CÁLCULO DO ISSQN"), QStringLiteral("VALOR DO ISSQN")},
            {iss.IM, V(iss.vServ), V(iss.vBC), V(iss.vISS)}, {HAlign::Left, D, D, D});
    }
    dec.transporte = rtc.ExibeTransporte();
    if (dec.transporte) {
        const auto& t = n.Transp;
        Band b;
        g.Faixa(b, yF, QStringLiteral(" TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
        bool ok = false;
        // The wording of the freight mode depends on the layout version, so the version is worked
        // out from the invoice first.
        const TVersaoDF versao = DblToVersaoDF(ok, n.infNFe.Versao);
        g.Linha(
            b, g.Fileira(0), g.Escalar({250, 130, 90, 90, 40, 142}),
            {QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("FRETE POR CONTA"),
             QStringLiteral("CÓDIGO ANTT"), QStringLiteral("PLACA DO VEÍCULO"),
             QStringLiteral("UF"), QStringLiteral("CNPJ / CPF")},
            {t.Transporta.xNome, ModalidadeFreteToDescricao(t.modFrete, versao), t.veicTransp.RNTC,
             t.veicTransp.placa, t.veicTransp.UF, FormatarCNPJouCPFDANFE(t.Transporta.CNPJCPF)});
        g.Linha(b, g.Fileira(1), g.Escalar({380, 200, 40, 122}),
                {QStringLiteral("ENDEREÇO"), QStringLiteral("MUNICÍPIO"), QStringLiteral("UF"),
                 QStringLiteral("INSCRIÇÃO ESTADUAL")},
                {t.Transporta.xEnder, t.Transporta.xMun, t.Transporta.UF, t.Transporta.IE});
        // The volume row: one line per volume in each memo.
        const int vols = std::max(1, t.Vol.Count());
        const double alturaMemo = vols * m.alturaVolume;
        // One list per printed column. Each volume appends an entry to all six, blank if it has no
        // value, so line n of every column belongs to the same volume; skipping blanks would shift
        // the later lines up.
        QStringList colunas[6];
        for (int i = 0; i < t.Vol.Count(); ++i) {
            const auto& v = t.Vol.Items(i);
            // Thousands and decimals follow Brazilian use, so 1234.5 prints as 1.234,500. A weight
            // that is not positive gives an empty line and not 0,000.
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
        const std::vector<double> larguras = g.Escalar({100, 150, 150, 120, 112, 116});
        const double yv = g.Fileira(2);
        double x = 0;
        for (int c = 0; c < 6; ++c) {
            // The last column ignores its listed width and ends at the right edge, absorbing what
            // scaling left over.
            const double w = c == 5 ? W - x : larguras[static_cast<size_t>(c)];
            b.Add(Element::Rect(g.U(x), g.U(yv), g.U(w), g.U(m.valorY + alturaMemo + 1)));
            b.Add(g.Texto(x + m.tituloX, yv + 1, w - 2 * m.tituloX, 8, titulos[c], Arial(7)));
            // Quantity and the two weights are aligned right as numbers; the text columns between
            // them stay left.
            TextStyle s =
                Arial(m.fonteValor, false, c == 0 || c >= 4 ? HAlign::Right : HAlign::Left);
            b.Add(g.Texto(x + m.valorX, yv + m.valorY, w - 2 * m.valorX, alturaMemo,
                          colunas[c].join(QStringLiteral("\r\n")), s)
                      .Named(QStringLiteral("volumes")));
            // Stepping back one unit makes neighbouring boxes share a border instead of drawing a
            // double line: widths of 100 and 150 put the next boxes at 99 and 248.
            x += w - 1;
        }
        b.height = g.U(yv + m.valorY + alturaMemo + 2);
        bloco(std::move(b));
    }

    // ---- item titles, banners and items ----
    DataBand itens = GradeItensDANFE();
    Band& ci = itens.header;
    // Running top of the header content. Each banner pushes what follows down: the status banner
    // sets 24, the contingency banner adds 21 and its entry text 14, so with all three the titles
    // start from 59.
    double y0 = 0;
    if (!dec.faixa.isEmpty()) {
        Element e = g.Texto(0, 2, W, 20, dec.faixa, Arial(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(std::move(e).Named("faixa"));
        y0 = 24;
    }
    if (!dec.contingencia.isEmpty()) {
        Element e = g.Texto(0, y0, W, 20, dec.contingencia, Arial(16, true, HAlign::Center));
        e.fill = QColor(0x80, 0x80, 0x80);
        ci.Add(std::move(e).Named("avisoContingencia"));
        y0 += 21;
        if (!entradaContingencia.isEmpty()) {
            ci.Add(g.Texto(0, y0, W, 12, entradaContingencia, Arial(9, false, HAlign::Center)));
            y0 += 14;
        }
    }
    {
        const bool comFaixa = !dec.faixa.isEmpty() || !dec.contingencia.isEmpty();
        // Some layouts give the strip a top border only when a banner stands above it.
        const bool bordaSuperior = !m.bordaItensSoComFaixa || comFaixa;
        const double yt = y0 + m.topoFaixaItens;
        Element t1 =
            g.Texto(0, yt, W, 14, QStringLiteral(" DADOS DOS PRODUTOS / SERVIÇOS"), Arial(9, true));
        Element t2 =
            g.Texto(0, yt, W, 14, QStringLiteral(" CONTINUAÇÃO DOS DADOS DOS PRODUTOS / SERVIÇOS"),
                    Arial(9, true));
        // Both strips occupy the same place and get the same look; the page conditions set next
        // decide which wording prints.
        for (Element* e : {&t1, &t2}) {
            e->fill = kCinza;
            e->frame = bordaSuperior;
            e->style.vAlign = platform::report::VAlign::Center;
        }
        t1.printWhen = pagina1;
        t2.printWhen = depois;
        ci.Add(t1.Named("faixaItens"));
        ci.Add(t2.Named("faixaItens"));
        // A full frame would include the top edge, so the other three sides are drawn one by one.
        if (!bordaSuperior) {
            // The strip's left, right and bottom borders.
            ci.Add(Element::Line(0, g.U(yt), 0, g.U(yt + 14)).Named("bordaFaixaItens"));
            ci.Add(Element::Line(g.U(W), g.U(yt), g.U(W), g.U(yt + 14)).Named("bordaFaixaItens"));
            ci.Add(Element::Line(0, g.U(yt + 14), g.U(W), g.U(yt + 14)).Named("bordaFaixaItens"));
        }
        const QStringList titulos = {QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO"),
                                     QStringLiteral("CST /\nCFOP"),
                                     QStringLiteral("QTD / UN"),
                                     QStringLiteral("VLR UNIT"),
                                     QStringLiteral("VLR TOTAL"),
                                     QStringLiteral("BASES DE CÁLCULO"),
                                     QStringLiteral("ALÍQUOTAS"),
                                     QStringLiteral("VALOR DOS TRIBUTOS")};
        // The column titles are placed against the bottom of the header, whose height is set from
        // the same sum below, so they meet the first item row.
        const double yc = y0 + m.alturaTitulosItens - m.alturaTitulos;
        for (size_t c = 0; c < m.colunas.size(); ++c) {
            const double x = m.colunas[c];
            // One unit wider than the distance to the next column so adjacent frames overlap on a
            // single line; the last column runs to the edge.
            const double w = c + 1 < m.colunas.size() ? m.colunas[c + 1] - x + 1 : W - x;
            TextStyle s = Arial(7, true, HAlign::Center);
            s.wordWrap = true;
            s.vAlign = platform::report::VAlign::Center;
            Element e = g.Texto(x, yc, w, m.alturaTitulos, titulos[static_cast<int>(c)], s);
            e.frame = true;
            ci.Add(std::move(e).Named("tituloItens"));
        }
        ci.height = g.U(y0 + m.alturaTitulosItens);
    }
    // This style is used both to measure the dotted labels and to draw the cells. Changing only
    // one of the two would make the dots run into the values or stop short.
    const TextStyle cel = Arial(7);
    // The designed widths of the first pair labels, and as widened on later pages.
    const double LB = m.larguraBase, LA = m.larguraAliq, LV = m.larguraVal;
    const bool expande = m.larguraDesenho > 0;
    const double LB2 = Expandida(LB), LA2 = Expandida(LA), LV2 = Expandida(LV);
    // The dataset columns. AppendRow fills them by position, so the order here must match the
    // order in which each row is built below: 7 fixed fields, 16 labels per width, then 16 values,
    // giving 39 fields or 55 with the second set of labels.
    QStringList campos = {"N", "XPROD", "CST", "CFOP", "QT", "VUN", "VTOT"};
    const QStringList sufixos =
        expande ? QStringList{QString(), QStringLiteral("L")} : QStringList{QString()};
    // The suffix L marks the second set of labels, dotted for the widened columns, and exists only
    // if the layout has such columns.
    for (const QString& sx : sufixos) {
        for (int i = 0; i < 4; ++i)
            campos << QStringLiteral("BR%1").arg(i) + sx;
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 2; ++c)
                campos << QStringLiteral("AR%1%2").arg(k).arg(c) + sx
                       << QStringLiteral("VR%1%2").arg(k).arg(c) + sx;
    }
    for (int i = 0; i < 4; ++i)
        campos << QStringLiteral("BV%1").arg(i);
    // Row k and side c correspond to the flat index 2k + c of the rate and value arrays, so AV21
    // holds entry 5.
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c)
            campos << QStringLiteral("AV%1%2").arg(k).arg(c)
                   << QStringLiteral("VV%1%2").arg(k).arg(c);
    auto dsItens =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("ITENS"), campos);
    for (int i = 0; i < rtc.QuantidadeItens(); ++i) {
        const auto& it = n.Det.Items(i);
        const auto& p = it.Prod;
        const TFxNFeDANFeRTCItem ri = rtc.Item(i);
        QString primeira = p.xProd;
        // The barcode number goes in first and the product code in front of it, so with both
        // options on the line reads code, barcode number, description. The placeholder SEM GTIN is
        // not printed.
        if (d.ExibeEANInformado() && !p.cEAN.isEmpty() && p.cEAN != QStringLiteral("SEM GTIN"))
            primeira = p.cEAN + QStringLiteral(" - ") + primeira;
        if (d.ImprimeCodigoProduto && !p.cProd.isEmpty())
            primeira = p.cProd + QStringLiteral(" - ") + primeira;
        // Cuts as many characters as the plain description has from the front of the full text,
        // leaving the extra details. This relies on ManterXProd returning a text that starts with
        // xProd.
        QString detalhes = d.ManterXProd(n, i).mid(p.xProd.size());
        if (d.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente)
            detalhes = TfrlDANFeRLRetrato::InfAdProdSeparada(d, it.infAdProd) + detalhes;
        detalhes = detalhes.trimmed();
        // Removes a separator left at the front once the description is cut off: " - LOTE 5"
        // becomes "LOTE 5".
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
        // Line breaks are reduced to a single form first, or a carriage return would be left
        // before the closing bracket. With the outer brackets added in the row, two units CX and
        // UN print as [CX] and [UN] on separate lines.
        unidades.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        unidades.replace(QLatin1Char('\n'), QStringLiteral("]\r\n["));
        QVector<QVariant> row = {i,
                                 desc,
                                 QStringLiteral("CST.....") + ri.CST,
                                 QStringLiteral("CFOP..") + ri.CFOP,
                                 qt + QStringLiteral("\r\n[") + unidades + QLatin1Char(']'),
                                 vun,
                                 V(p.vProd.ToDouble())};
        // The labels with their dots, at the designed widths and (later pages) the widened.
        QStringList bv, av, tv;
        for (int k = 0; k < 4; ++k)
            bv << V(ri.Bases[static_cast<size_t>(k)].Valor);
        for (int k = 0; k < 6; ++k) {
            av << TFxNFeDANFeRTC::FormatarAliquota(ri.Aliquotas[static_cast<size_t>(k)].Valor);
            tv << V(ri.Valores[static_cast<size_t>(k)].Valor);
        }
        // Pass 0 uses the designed widths and pass 1 the widened ones, in the same order as the
        // suffixes in the field list.
        for (int s = 0; s < sufixos.size(); ++s) {
            const double lb = s == 0 ? LB : LB2, la = s == 0 ? LA : LA2, lv = s == 0 ? LV : LV2;
            for (int k = 0; k < 4; ++k)
                row << ComPontos(ri.Bases[static_cast<size_t>(k)].Rotulo, bv[k], cel, lb);
            for (int k = 0; k < 6; ++k) {
                row << ComPontos(ri.Aliquotas[static_cast<size_t>(k)].Rotulo, av[k], cel, la)
                    << ComPontos(ri.Valores[static_cast<size_t>(k)].Rotulo, tv[k], cel, lv);
            }
        }
        for (int k = 0; k < 4; ++k)
            row << bv[k];
        for (int k = 0; k < 6; ++k)
            row << av[k] << tv[k];
        dsItens->AppendRow(row);
    }
    {
        Band& b = itens.detail;
        const auto& col = m.colunas;
        const auto largura = [&](size_t c) {
            return c + 1 < col.size() ? col[c + 1] - col[c] + 1 : W - col[c];
        };
        // Room for four text lines: the last starts at 1 + 9 * 3 = 28, is 9 high and leaves 1 unit
        // for the border. The same 38 is counted as one item when page 1 room is worked out below.
        b.height = g.U(38);
        // The box and the column lines follow the band to its bottom, so the grid stays closed
        // when a long description makes the row grow. The loop starts at column 1 because the box
        // already draws the left edge.
        b.Add(Element::Rect(0, 0, g.U(W), g.U(38)).ToBandBottom().Named("bordaItem"));
        for (size_t c = 1; c < col.size(); ++c)
            b.Add(Element::Line(g.U(col[c]), 0, g.U(col[c]), g.U(38))
                      .ToBandBottom()
                      .Named("divisorItem"));
        // The field name serves as the bracketed expression that fetches the value and as the
        // element's name. Pass cresce for texts that may take several lines.
        const auto campo = [&](double x, double y, double w, const QString& f, HAlign h,
                               bool cresce = false,
                               std::function<bool(const BandContext&)> quando = {}) {
            TextStyle s = cel;
            s.hAlign = h;
            Element e =
                Element::Text(g.U(x), g.U(y), g.U(w), g.U(9), QStringLiteral("[%1]").arg(f), s);
            if (cresce)
                e.Stretch();
            e.printWhen = std::move(quando);
            b.Add(std::move(e).Named(f));
        };
        // A pair label: one for page 1 and, when later pages are wider, one for them.
        const auto rotulo = [&](double x, double y, double w, const QString& f) {
            if (!expande) {
                campo(x, y, w, f, HAlign::Left);
                return;
            }
            // Both versions sit at the same position and width and differ in their field and page
            // condition, so the text dotted for the widened column appears only from page 2 on.
            campo(x, y, w, f, HAlign::Left, false, pagina1);
            campo(x, y, w, f + QStringLiteral("L"), HAlign::Left, false, depois);
        };
        campo(2, 1, m.larguraDescricao, QStringLiteral("XPROD"), HAlign::Left, true);
        campo(col[1] + 2, 1, largura(1) - 4, QStringLiteral("CST"), HAlign::Left);
        campo(col[1] + 2, 10, largura(1) - 4, QStringLiteral("CFOP"), HAlign::Left);
        campo(col[2] + 2, 1, largura(2) - 4, QStringLiteral("QT"), HAlign::Center, true);
        campo(col[3] + 2, 1, largura(3) - 4, QStringLiteral("VUN"), HAlign::Right, true);
        campo(col[4] + 2, 1, largura(4) - 4, QStringLiteral("VTOT"), HAlign::Right);
        // Label and value share one rectangle, the label aligned left with its dots and the value
        // right. The dots end before the value only because ComPontos was given that same value.
        for (int i = 0; i < 4; ++i) {
            rotulo(col[5] + 2, 1 + 9.0 * i, LB, QStringLiteral("BR%1").arg(i));
            campo(col[5] + 2, 1 + 9.0 * i, LB, QStringLiteral("BV%1").arg(i), HAlign::Right);
        }
        for (int k = 0; k < 3; ++k) {
            // Each row holds two pairs side by side; the 6 units between them are taken by the
            // slash drawn below.
            const double xa0 = col[6] + 2, xa1 = xa0 + LA + 6;
            const double xv0 = col[7] + 2, xv1 = xv0 + LV + 6;
            for (int c = 0; c < 2; ++c) {
                const double xa = c == 0 ? xa0 : xa1;
                const double xv = c == 0 ? xv0 : xv1;
                rotulo(xa, 1 + 9.0 * k, LA, QStringLiteral("AR%1%2").arg(k).arg(c));
                campo(xa, 1 + 9.0 * k, LA, QStringLiteral("AV%1%2").arg(k).arg(c), HAlign::Right);
                rotulo(xv, 1 + 9.0 * k, LV, QStringLiteral("VR%1%2").arg(k).arg(c));
                campo(xv, 1 + 9.0 * k, LV, QStringLiteral("VV%1%2").arg(k).arg(c), HAlign::Right);
            }
            b.Add(g.Texto(xa0 + LA, 1 + 9.0 * k, 6, 9, QStringLiteral("/"),
                          Arial(7, false, HAlign::Center)));
            b.Add(g.Texto(xv0 + LV, 1 + 9.0 * k, 6, 9, QStringLiteral("/"),
                          Arial(7, false, HAlign::Center)));
        }
    }
    // An invoice without items gets no grid, and so no grid header either.
    if (n.Det.Count() > 0)
        r.masters.push_back(std::move(itens));

    // ---- additional data, QR code, footer and continuation ----
    const QString dados = d.ManterInformacoesDadosAdicionais(n);
    // The same style and width must be used for measuring, splitting and drawing this text,
    // otherwise the split would not match what fits in the box.
    TextStyle memo = Arial(9);
    memo.wordWrap = true;
    dec.qrCode = rtc.ExibeQRCode();
    const double alturaBase = 74;
    double alturaMemo = alturaBase;
    const double yD = m.primeiraLinha;  // the boxes under the strip
    if (d.ExpandirDadosAdicionaisAuto) {
        // Grown first, as far as page 1 leaves room after its bands and one item.
        const double precisa =
            Unidades(platform::report::MeasureTextHeight(memo, Mm(m.memoInf * fpEscala), dados)) /
                fpEscala +
            1;
        const double cliente =
            Unidades(r.page.height - r.page.marginTop - r.page.marginBottom) / fpEscala;
        // Sum of what page 1 must hold besides the growth: stub, header, blocks, item titles, one
        // item of 38, the additional data at base height and the 12 units of the footer line.
        const double ocupado = m.alturaCanhoto + m.alturaCabecalho + alturaBlocos +
                               m.alturaTitulosItens + 38 + m.alturaDados + 12;
        // The smaller of what the text lacks and what the page offers. If 200 are needed and 50
        // are free, min(126, 50) raises the box from 74 to 124. A negative result, from short text
        // or a full page, leaves the base height.
        const double cresce = std::min(precisa - alturaMemo, cliente - ocupado);
        if (cresce > 0)
            alturaMemo += cresce;
    }
    QString primeira, continuacao;
    // Splits at the height just decided: what fits stays on page 1 and the remainder goes to the
    // continuation page. The sizes are passed at printed scale, as the font is not scaled here.
    TfrlDANFeRLRetrato::DividirTexto(dados, memo, m.memoInf * fpEscala, alturaMemo * fpEscala,
                                     primeira, continuacao);
    continuacao = continuacao.trimmed();
    dec.dadosPrimeiraPagina = primeira;
    dec.continuacao = continuacao;
    // Growth over the base height. The boxes, the QR code frame and the footer line all shift or
    // stretch by this same amount.
    const double extra = alturaMemo - alturaBase;
    Band& rod = r.pageFooter;
    {
        // With a QR code the strip and the tax office box use narrower fixed measures to leave it
        // room; without one they reach the right edge.
        const double larguraFaixa = dec.qrCode ? m.larguraFaixaDados : W;
        const double xFisco = m.larguraInf - 1;
        const double larguraFisco = dec.qrCode ? m.larguraFisco : W - xFisco;
        const double memoFisco = dec.qrCode ? m.memoFisco : larguraFisco - 6;
        const double alturaCaixa = m.alturaDados - 1 - yD + extra;
        // The elements are gathered in a temporary band so that the loop below can limit them to
        // page 1 in one place. Anything added straight to rod would need its own condition.
        Band tmp;
        g.Faixa(tmp, 0, QStringLiteral(" DADOS ADICIONAIS"), larguraFaixa);
        tmp.Add(Element::Rect(0, g.U(yD), g.U(m.larguraInf), g.U(alturaCaixa)));
        tmp.Add(g.Texto(m.tituloX, yD + 1, m.larguraInf - 2 * m.tituloX, 8,
                        QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), Arial(7)));
        // Brackets in an element's text name a dataset field, as in the item cells, so text from
        // the invoice goes through LiteralText.
        tmp.Add(Element::Text(g.U(m.valorX), g.U(yD + 10), g.U(m.memoInf), g.U(alturaMemo),
                              LiteralText(primeira), memo)
                    .Named("dadosAdicionais"));
        tmp.Add(Element::Rect(g.U(xFisco), g.U(yD), g.U(larguraFisco), g.U(alturaCaixa)));
        tmp.Add(g.Texto(xFisco + m.tituloX, yD + 1, larguraFisco - 2 * m.tituloX, 8,
                        QStringLiteral("RESERVADO AO FISCO"), Arial(7)));
        tmp.Add(Element::Text(g.U(xFisco + m.valorX), g.U(yD + 10), g.U(memoFisco),
                              g.U(alturaBase + extra), LiteralText(n.procNFe.xMsg), memo)
                    .Named("dadosFisco"));
        if (dec.qrCode) {
            // The picture is centred in its frame: 20 + 86 + 20 gives the width of 126. The frame
            // stretches with the extra height while the picture keeps its size.
            const double xq = m.xQRCode, yq = m.topoQRCode;
            tmp.Add(
                Element::Rect(g.U(xq), g.U(yq), g.U(126), g.U(99 + extra)).Named("caixaQRCode"));
            Element t =
                g.Texto(xq, yq, 126, 13, QStringLiteral("QR CODE"), Arial(9, true, HAlign::Center));
            t.fill = kCinza;
            tmp.Add(std::move(t));
            tmp.Add(Element::Line(g.U(xq), g.U(yq + 13), g.U(xq + 126), g.U(yq + 13)));
            dec.qr = TDFeReportFortes::ImagemQRCode(rtc.QRCode());
            Element img = Element::Picture(g.U(xq + 20), g.U(yq + 16), g.U(86), g.U(80), dec.qr);
            tmp.Add(std::move(img).Named("qrCode"));
        }
        // Added after the boxes at a fixed height within the footer, so the notice lies across the
        // additional data of page 1.
        if (!dec.homologacao.isEmpty()) {
            tmp.Add(g.Texto(0, 45, W, 24, dec.homologacao, Arial(19, true, HAlign::Center))
                        .Named("homologacao"));
        }
        for (Element& e : tmp.elements) {
            e.printWhen = pagina1;
            rod.Add(std::move(e));
        }
    }
    // The footer line on every page, under the additional data on page 1.
    const double yRodape = m.alturaDados + extra;
    // Adds the user and system texts at the given height under a page condition. Each is left out
    // when its text is empty, independently of the other.
    const auto rodapeTexto = [&](double yy, const std::function<bool(const BandContext&)>& quando) {
        if (!d.Usuario.isEmpty()) {
            Element e =
                g.Texto(0, yy, m.larguraRodapeEsq, 10,
                        QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                            d.MomentoImpressao().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                            QStringLiteral(" - ") + d.Usuario,
                        Arial(6));
            e.printWhen = quando;
            rod.Add(std::move(e).Named("usuario"));
        }
        if (!d.Sistema.isEmpty()) {
            Element e = g.Texto(m.xRodapeDir, yy, m.larguraRodapeDir, 10, d.Sistema,
                                Arial(6, false, HAlign::Right));
            e.printWhen = quando;
            rod.Add(std::move(e).Named("sistema"));
        }
    };
    // Two copies at the same height, one for page 1 and one for later pages, so the elements of
    // later pages can be told apart and placed separately.
    rodapeTexto(yRodape, pagina1);
    rodapeTexto(yRodape, depois);
    // The footer line takes 12 units, the same figure reserved when the growth of the additional
    // data was limited.
    rod.height = g.U(yRodape + 12);
    if (!continuacao.isEmpty()) {
        Band& s = r.summary;
        // The rest of the text starts on a page of its own, after the items.
        s.startNewPage = true;
        g.Faixa(s, 0, QStringLiteral(" CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
        // Measured again at the width of the continuation box, which has its own measure, and
        // brought back to design units. The frame is 4 higher than the text, and the band 1 more
        // for its border.
        const double h = Unidades(platform::report::MeasureTextHeight(
                             memo, Mm(m.memoContinuacao * fpEscala), continuacao)) /
                         fpEscala;
        s.Add(Element::Rect(0, g.U(yD), g.U(W), g.U(h + 4)));
        s.Add(Element::Text(g.U(m.valorX), g.U(yD + 2), g.U(m.memoContinuacao), g.U(h + 1),
                            LiteralText(continuacao), memo)
                  .Named("continuacao"));
        s.height = g.U(yD + h + 5);
    }
    // Must follow the footer and the summary, since both calls work on the finished definition and
    // its named elements.
    MontarCanhoto(r, canhoto, g);
    AjustarPaginasSeguintes(r, g);
    // The page 1 blocks use the first dataset and the item grid the second, so both are handed
    // over with the layout.
    return PrepararLayout({um, dsItens});
}

}  // namespace dfe::nfe
