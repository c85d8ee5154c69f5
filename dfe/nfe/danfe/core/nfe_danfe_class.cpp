/*
 * Composes the texts that a DANFE adds to a note's own data: the details under an item's
 * description, the additional-data block, and the discount and tax percentages. ManterinfAdProd
 * joins the item pieces and ManterInformacoesDadosAdicionais the note pieces; a piece with nothing
 * to print returns an empty string, so the joins need no tests. Options held by the object decide
 * what shows, and they are read at each call, so they must be set before the texts are requested.
 * The note itself is only read.
 */
#include "dfe/nfe/danfe/core/nfe_danfe_class.h"

#include <QDate>

#include "dfe/nfe/conversions/core/descricao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/report/display_format.h"

namespace dfe::nfe {
namespace {

// Shared guard of the item methods: an index outside the list gives null, which they turn into an
// empty text or no text at all. The pointer refers to the element inside the note, so it is valid
// only while the note and its item list stay unchanged.
const TDetCollectionItem* Item(const TNFe& nfe, int indice) {
    if (indice < 0 || indice >= nfe.Det.Count()) {
        return nullptr;
    }
    return &nfe.Det.Items(indice);
}

// Masks are written with the comma for thousands and the point for decimals; the Brazilian
// settings swap them on output, so ",0.000" prints 1234.5 as 1.234,500.
QString Mascara(const char* mascara, double valor) {
    return platform::report::FormatFloat(QString::fromLatin1(mascara), valor,
                                         platform::base::TFormatSettings::Brazilian());
}

// Callers test for zero first, since zero stands for a date that was not given.
QString Data(TDateTime valor) {
    return platform::base::TDateTimeToDate(valor).toString(QStringLiteral("dd/MM/yyyy"));
}

// The entries of a detail group: the separator first and after every entry.
class Grupo {
public:
    explicit Grupo(QString separador) : sep_(std::move(separador)) {}
    // With "; " as separator, the entries A and B accumulate as "A; B; ".
    void Add(const QString& entrada) { out_ += entrada + sep_; }
    // The condition only decides whether the entry is kept. Its text is an argument, so it has
    // been built already, and building it must be harmless even for a field that is switched off.
    void Add(bool quando, const QString& entrada) {
        if (quando) {
            Add(entrada);
        }
    }
    // The leading separator is added only when there is an entry, so a group whose fields are all
    // off leaves no stray separator behind the description. A and B come out as "; A; B; ".
    QString Texto() const { return out_.isEmpty() ? QString() : sep_ + out_; }

private:
    QString sep_;
    QString out_;
};

}  // namespace

// These sets are the fields printed by default. Vehicle data such as power, weight or VIN stays
// out until its member is added to the set.
TFxNFeDANFEClass::TFxNFeDANFEClass()
    : DetVeiculos{TDetVeiculo::dv_chassi, TDetVeiculo::dv_xCor,   TDetVeiculo::dv_nSerie,
                  TDetVeiculo::dv_tpComb, TDetVeiculo::dv_nMotor, TDetVeiculo::dv_anoMod,
                  TDetVeiculo::dv_anoFab},
      DetMedicamentos{TDetMedicamento::dm_nLote, TDetMedicamento::dm_qLote,
                      TDetMedicamento::dm_dFab, TDetMedicamento::dm_dVal, TDetMedicamento::dm_vPMC},
      DetArmamentos{TDetArmamento::da_tpArma, TDetArmamento::da_nSerie, TDetArmamento::da_nCano,
                    TDetArmamento::da_descr},
      DetCombustiveis{TDetCombustivel::dc_cProdANP,  TDetCombustivel::dc_CODIF,
                      TDetCombustivel::dc_qTemp,     TDetCombustivel::dc_UFCons,
                      TDetCombustivel::dc_CIDE,      TDetCombustivel::dc_qBCProd,
                      TDetCombustivel::dc_vAliqProd, TDetCombustivel::dc_vCIDE},
      DetRastros{TDetRastro::dr_nLote, TDetRastro::dr_qLote, TDetRastro::dr_dFab,
                 TDetRastro::dr_dVal, TDetRastro::dr_cAgreg} {}

// Leaving the custom mode discards the custom percentage, so coming back to it later starts from 0
// and not from a stale figure.
void TFxNFeDANFEClass::SetTributosPercentual(TPercentualTributos value) {
    tributosPercentual_ = value;
    if (value != TPercentualTributos::ptPersonalizado) {
        percentualPersonalizado_ = 0;
    }
}

void TFxNFeDANFEClass::SetTributosPercentualPersonalizado(double value) {
    // The custom mode must be chosen before this call; in another mode the value is replaced by 0
    // instead of being remembered.
    percentualPersonalizado_ =
        tributosPercentual_ == TPercentualTributos::ptPersonalizado ? value : 0;
}

QString TFxNFeDANFEClass::ManterinfAdProd(const TNFe& nfe, int inItem) const {
    if (!Item(nfe, inItem)) {
        return QString();
    }
    // The qualified call runs the base class's version, where an unqualified one would recurse.
    // Its text and the approximate taxes do not depend on the option tested below.
    QString out = TFxDFeDANFeReport::ManterinfAdProd(nfe, inItem) + ManterValAprox(nfe, inItem);
    if (ImprimeDetalhamentoEspecifico) {
        // This order is the printed order. Each part returns an empty text when the item has no
        // such data, so an ordinary item gains nothing here.
        out += ManterVeiculos(nfe, inItem) + ManterMedicamentos(nfe, inItem) +
               ManterRastro(nfe, inItem) + ManterArma(nfe, inItem) + ManterCombustivel(nfe, inItem);
    }
    return out;
}

QString TFxNFeDANFEClass::ManterVeiculos(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // The chassis number tells whether the item is a vehicle at all; without it the other vehicle
    // fields are ignored.
    if (!item || item->Prod.veicProd.chassi.isEmpty()) {
        return QString();
    }
    const TveicProd& v = item->Prod.veicProd;
    const auto tem = [&](TDetVeiculo m) { return DetVeiculos.Contem(m); };
    using D = TDetVeiculo;
    // The entries follow the order of these lines, not that of the set. A selected field is
    // printed even when its value is empty, in which case the label stands alone.
    Grupo g(SeparadorDetalhamentos());
    g.Add(tem(D::dv_tpOp), QStringLiteral("TIPO DA OPERAÇÃO: ") + TipoOperacaoToDescricao(v.tpOP));
    g.Add(tem(D::dv_chassi), QStringLiteral("CHASSI: ") + v.chassi);
    g.Add(tem(D::dv_cCor), QStringLiteral("CÓDIGO DA COR: ") + v.cCor);
    g.Add(tem(D::dv_xCor), QStringLiteral("NOME DA COR: ") + v.xCor);
    g.Add(tem(D::dv_pot), QStringLiteral("POTÊNCIA DO MOTOR: ") + v.pot);
    g.Add(tem(D::dv_cilin), QStringLiteral("CILINDRADAS: ") + v.Cilin);
    g.Add(tem(D::dv_pesoL), QStringLiteral("PESO LÍQUIDO: ") + v.pesoL);
    g.Add(tem(D::dv_pesoB), QStringLiteral("PESO BRUTO: ") + v.pesoB);
    g.Add(tem(D::dv_nSerie), QStringLiteral("NÚMERO DE SÉRIE: ") + v.nSerie);
    g.Add(tem(D::dv_tpComb), QStringLiteral("COMBUSTÍVEL: ") + CombustivelToDescricao(v.tpComb));
    g.Add(tem(D::dv_nMotor), QStringLiteral("NÚMERO DO MOTOR: ") + v.nMotor);
    g.Add(tem(D::dv_CMT), QStringLiteral("CAP. MÁX. TRAÇÃO: ") + v.CMT);
    g.Add(tem(D::dv_dist), QStringLiteral("DISTÂNCIA ENTRE EIXOS: ") + v.dist);
    g.Add(tem(D::dv_anoMod), QStringLiteral("ANO DO MODELO: ") + QString::number(v.anoMod));
    g.Add(tem(D::dv_anoFab), QStringLiteral("ANO DE FABRICAÇÃO: ") + QString::number(v.anoFab));
    g.Add(tem(D::dv_tpPint), QStringLiteral("TIPO DE PINTURA: ") + v.tpPint);
    g.Add(tem(D::dv_tpVeic),
          QStringLiteral("TIPO DE VEÍCULO: ") + TipoVeiculoToDescricao(v.tpVeic));
    g.Add(tem(D::dv_espVeic),
          QStringLiteral("ESPÉCIE DO VEÍCULO: ") + EspecieVeiculoToDescricao(v.espVeic));
    g.Add(tem(D::dv_VIN), QStringLiteral("VIN (CHASSI): ") + VINToDescricao(v.VIN));
    g.Add(tem(D::dv_condVeic),
          QStringLiteral("CONDIÇÃO DO VEÍCULO: ") + CondicaoVeiculoToDescricao(v.condVeic));
    g.Add(tem(D::dv_cMod), QStringLiteral("CÓDIGO MARCA MODELO: ") + v.cMod);
    g.Add(tem(D::dv_cCorDENATRAN),
          QStringLiteral("CÓDIGO COR DENATRAN: ") + CorDENATRANToDescricao(v.cCorDENATRAN));
    g.Add(tem(D::dv_lota),
          QStringLiteral("CAPACIDADE MÁXIMA DE LOTAÇÃO: ") + QString::number(v.lota));
    g.Add(tem(D::dv_tpRest), QStringLiteral("RESTRIÇÃO: ") + RestricaoVeiculoToDescricao(v.tpRest));
    return g.Texto();
}

QString TFxNFeDANFEClass::ManterMedicamentos(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    if (!item || item->Prod.med.Count() == 0) {
        return QString();
    }
    const auto tem = [&](TDetMedicamento m) { return DetMedicamentos.Contem(m); };
    using D = TDetMedicamento;
    // The note's layout version decides which medicine data exist: from 4 on the ANVISA
    // registration is printed, before that the batch, quantity and dates.
    const bool v4 = nfe.infNFe.Versao >= 4;
    // One group serves all the medicines of the item, so the leading separator occurs once and not
    // per medicine.
    Grupo g(SeparadorDetalhamentos());
    for (int i = 0; i < item->Prod.med.Count(); ++i) {
        const TMedCollectionItem& m = item->Prod.med.Items(i);
        if (v4) {
            // This entry has no member in the set, so it prints whatever fields are selected.
            g.Add(QStringLiteral("Registro ANVISA ") + m.cProdANVISA);
        } else {
            g.Add(tem(D::dm_nLote) && !m.nLote.isEmpty(), QStringLiteral("LOTE: ") + m.nLote);
            g.Add(tem(D::dm_qLote) && m.qLote != Currency(),
                  QStringLiteral("QTD: ") + Mascara(",0.000", m.qLote.ToDouble()));
            g.Add(tem(D::dm_dFab) && m.dFab != 0, QStringLiteral("FAB: ") + Data(m.dFab));
            g.Add(tem(D::dm_dVal) && m.dVal != 0, QStringLiteral("VAL: ") + Data(m.dVal));
        }
        // The maximum consumer price applies to both versions, hence its place after the branch;
        // zero means not given.
        g.Add(tem(D::dm_vPMC) && m.vPMC > Currency(),
              QStringLiteral("PMC: R$") + FormatarMoedaDANFE(m.vPMC));
    }
    return g.Texto();
}

QString TFxNFeDANFEClass::ManterRastro(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // An empty set could yield no entry, so the loop is skipped outright.
    if (!item || DetRastros.Vazio() || item->Prod.rastro.Count() == 0) {
        return QString();
    }
    const auto tem = [&](TDetRastro m) { return DetRastros.Contem(m); };
    using D = TDetRastro;
    Grupo g(SeparadorDetalhamentos());
    for (int i = 0; i < item->Prod.rastro.Count(); ++i) {
        const TRastroCollectionItem& r = item->Prod.rastro.Items(i);
        // Unlike the vehicle fields, each of these must be both selected and filled; a batch
        // without a manufacturing date simply has no FAB entry.
        g.Add(tem(D::dr_nLote) && !r.nLote.isEmpty(), QStringLiteral("LOTE: ") + r.nLote);
        g.Add(tem(D::dr_qLote) && r.qLote != Currency(),
              QStringLiteral("QTD: ") + Mascara(",0.000", r.qLote.ToDouble()));
        g.Add(tem(D::dr_dFab) && r.dFab != 0, QStringLiteral("FAB: ") + Data(r.dFab));
        g.Add(tem(D::dr_dVal) && r.dVal != 0, QStringLiteral("VAL: ") + Data(r.dVal));
        g.Add(tem(D::dr_cAgreg) && !r.cAgreg.isEmpty(), QStringLiteral("C.AGREGAÇÃO: ") + r.cAgreg);
    }
    return g.Texto();
}

QString TFxNFeDANFEClass::ManterArma(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    if (!item || item->Prod.arma.Count() == 0) {
        return QString();
    }
    const auto tem = [&](TDetArmamento m) { return DetArmamentos.Contem(m); };
    using D = TDetArmamento;
    // Several weapons run on in one group, each starting at its type when that field is selected.
    // Serial numbers and descriptions are not tested for being empty.
    Grupo g(SeparadorDetalhamentos());
    for (int i = 0; i < item->Prod.arma.Count(); ++i) {
        const TArmaCollectionItem& a = item->Prod.arma.Items(i);
        g.Add(tem(D::da_tpArma), QStringLiteral("TIPO DE ARMA: ") + TipoArmaToDescricao(a.tpArma));
        g.Add(tem(D::da_nSerie), QStringLiteral("No. SÉRIE ARMA: ") + a.nSerie);
        g.Add(tem(D::da_nCano), QStringLiteral("No. SÉRIE CANO: ") + a.nCano);
        g.Add(tem(D::da_descr), QStringLiteral("DESCRIÇÃO ARMA: ") + a.descr);
    }
    return g.Texto();
}

QString TFxNFeDANFEClass::ManterCombustivel(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // A positive ANP product code marks the item as fuel; without it neither the CIDE nor the pump
    // data are looked at.
    if (!item || item->Prod.comb.cProdANP <= 0) {
        return QString();
    }
    const TComb& c = item->Prod.comb;
    const auto tem = [&](TDetCombustivel m) { return DetCombustiveis.Contem(m); };
    using D = TDetCombustivel;
    Grupo g(SeparadorDetalhamentos());
    g.Add(tem(D::dc_cProdANP), QStringLiteral("CÓD. PRODUTO ANP: ") + QString::number(c.cProdANP));
    g.Add(tem(D::dc_CODIF) && !c.CODIF.isEmpty(), QStringLiteral("AUTORIZAÇÃO/CODIF: ") + c.CODIF);
    g.Add(
        tem(D::dc_qTemp) && c.qTemp > Currency(),
        QStringLiteral("QTD. FATURADA TEMP. AMBIENTE: ") + Mascara(",0.0000", c.qTemp.ToDouble()));
    g.Add(tem(D::dc_UFCons), QStringLiteral("UF DE CONSUMO: ") + c.UFcons);
    // The taxed quantity governs the three CIDE entries together: at zero, the rate and amount are
    // left out even if they are selected.
    if (c.CIDE.qBCProd > Currency()) {
        g.Add(tem(D::dc_qBCProd), QStringLiteral("BASE DE CÁLCULO CIDE: ") +
                                      Mascara(",0.0000", c.CIDE.qBCProd.ToDouble()));
        g.Add(tem(D::dc_vAliqProd),
              QStringLiteral("ALÍQUOTA CIDE: ") + Mascara(",0.0000", c.CIDE.vAliqProd.ToDouble()));
        g.Add(tem(D::dc_vCIDE), QStringLiteral("VALOR CIDE: ") + FormatarMoedaDANFE(c.CIDE.vCIDE));
    }
    // The pump meter readings ignore the field set and depend on the nozzle number alone. The pump
    // number is optional, while the tank and both readings follow whenever there is a nozzle.
    if (c.encerrante.nBico > 0) {
        g.Add(QStringLiteral("ENCERRANTE"));
        g.Add(QStringLiteral("BICO: ") + QString::number(c.encerrante.nBico));
        g.Add(c.encerrante.nBomba > 0,
              QStringLiteral("BOMBA: ") + QString::number(c.encerrante.nBomba));
        g.Add(QStringLiteral("TANQUE: ") + QString::number(c.encerrante.nTanque));
        g.Add(QStringLiteral("NO INÍCIO: ") + Mascara(",0.000", c.encerrante.vEncIni.ToDouble()));
        g.Add(QStringLiteral("NO FINAL: ") + Mascara(",0.000", c.encerrante.vEncFin.ToDouble()));
    }
    return g.Texto();
}

double TFxNFeDANFEClass::ManterVDesc(Currency dvDesc, double dVUnCom, double dQCom) const {
    // Without the percentage option the column carries the discount amount itself, so its heading
    // has to follow the same option.
    if (!ImprimeDescPorPercentual) {
        return dvDesc.ToDouble();
    }
    if (dvDesc > Currency() && dVUnCom > 0 && dQCom > 0) {
        // The base is the gross value, quantity times unit price: a discount of 15 on 4 units at
        // 50 gives 15 * 100 / 200 = 7.5. The test above keeps the divisor from being zero.
        return dvDesc.ToDouble() * 100 / (dQCom * dVUnCom);
    }
    return 0;
}

bool TFxNFeDANFEClass::ManterColunaDesconto(double value) const {
    switch (ImprimeDescAcrescItem) {
        case TImprimeDescAcrescItem::idaiSempre:
            return true;
        case TImprimeDescAcrescItem::idaiNunca:
            return false;
        case TImprimeDescAcrescItem::idaiComValor:
            // The caller chooses the value that decides, and a zero or negative one hides the
            // column.
            return value > 0;
    }
    return true;
}

// Gives the percentage that accompanies the total of approximate taxes: taxes of 30 on products of
// 200 give 15. A base of zero or less yields 0 instead of a division by zero, and the custom mode
// returns the stored figure without looking at the amounts.
double TFxNFeDANFEClass::ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF) const {
    switch (tributosPercentual_) {
        case TPercentualTributos::ptValorProdutos:
            return dVProd > 0 ? dVTotTrib * 100 / dVProd : 0;
        case TPercentualTributos::ptValorNF:
            return dVNF > 0 ? dVTotTrib * 100 / dVNF : 0;
        case TPercentualTributos::ptPersonalizado:
            return percentualPersonalizado_;
    }
    return 0;
}

QString TFxNFeDANFEClass::ManterValAprox(const TNFe& nfe, int inItem) const {
    const TDetCollectionItem* item = Item(nfe, inItem);
    // A zero tax total hides the whole text, not just the percentage.
    if (!item || !ExibeTotalTributosItem || item->Imposto.vTotTrib == Currency()) {
        return QString();
    }
    const TProd& p = item->Prod;
    QString out = SeparadorDetalhamentos() + QStringLiteral("Val Aprox Tributos: ") +
                  FormatarMoedaDANFE(item->Imposto.vTotTrib);
    Currency divisor = p.vProd;
    if (tributosPercentual_ == TPercentualTributos::ptValorNF) {
        // For the note-value mode the item's share is rebuilt from its parts. Products of 100,
        // freight of 10 and IPI of 5 make a divisor of 115, so taxes of 23 give 20 percent,
        // against 23 percent on the products alone.
        divisor = p.vProd + p.vFrete + p.vOutro + p.vSeg + item->Imposto.IPI.vIPI +
                  item->Imposto.ICMS.vICMSST;
    }
    // With a zero divisor the amount is printed without the parenthesis.
    if (divisor != Currency()) {
        out += QStringLiteral(" (") +
               FormatarMoedaDANFE(item->Imposto.vTotTrib.ToDouble() * 100 / divisor.ToDouble()) +
               QStringLiteral("%)");
    }
    return out;
}

QString TFxNFeDANFEClass::ManterDocreferenciados(const TNFe& nfe) const {
    if (!ExibeDadosDocReferenciados || nfe.Ide.NFref.Count() == 0) {
        return QString();
    }
    QString out;
    QStringList rotulos;
    // Writes a label at its first use and afterwards only a comma and the detail. Two NF-e keys in
    // a row followed by a CT-e give "NFe Ref.:(k1), (k2), CTe Ref.:(k3)".
    const auto add = [&](const QString& rotulo, const QString& detalhe) {
        if (!rotulos.contains(rotulo)) {
            if (!out.isEmpty()) {
                out += QStringLiteral(", ");
            }
            out += rotulo;
            rotulos << rotulo;
        } else {
            out += QStringLiteral(", ");
        }
        out += QLatin1Char('(') + detalhe + QLatin1Char(')');
    };
    for (int i = 0; i < nfe.Ide.NFref.Count(); ++i) {
        const TNFrefCollectionItem& r = nfe.Ide.NFref.Items(i);
        // The tests below are independent rather than alternatives, so one entry that fills
        // several kinds of reference contributes each of them.
        if (!r.refNFe.isEmpty()) {
            // In the 44-digit access key the state, year and month, and CNPJ take the first 20
            // digits, so the two-digit document model starts at index 20. A model other than 59 or
            // 65 is labelled as an NF-e.
            const QString modelo = r.refNFe.mid(20, 2);
            add(modelo == QStringLiteral("59")   ? QStringLiteral("CFe-SAT Ref.:")
                : modelo == QStringLiteral("65") ? QStringLiteral("NFCe Ref.:")
                                                 : QStringLiteral("NFe Ref.:"),
                util::FormatarChaveAcesso(r.refNFe));
        }
        if (!r.refCTe.isEmpty()) {
            add(QStringLiteral("CTe Ref.:"), util::FormatarChaveAcesso(r.refCTe));
        }
        if (r.RefECF.modelo != TECFModRef::ECFModRefVazio) {
            add(QStringLiteral("ECF Ref.:"), QStringLiteral("modelo: ") +
                                                 ECFModRefToStr(r.RefECF.modelo) +
                                                 QStringLiteral(" ECF: ") + r.RefECF.nECF +
                                                 QStringLiteral(" COO: ") + r.RefECF.nCOO);
        }
        // The issuer's CNPJ marks a paper note as present, whereas the rural producer's note below
        // is recognised by its number.
        if (!r.RefNF.CNPJ.isEmpty()) {
            add(QStringLiteral("NF Ref.:"),
                QStringLiteral("série: ") + QString::number(r.RefNF.serie) +
                    QStringLiteral(" número: ") + QString::number(r.RefNF.nNF) +
                    QStringLiteral(" emit: ") + FormatarCNPJouCPFDANFE(r.RefNF.CNPJ) +
                    QStringLiteral(" modelo: ") + QString::number(r.RefNF.modelo));
        }
        if (r.RefNFP.nNF > 0) {
            add(QStringLiteral("NFP Ref.:"),
                QStringLiteral("série: ") + QString::number(r.RefNFP.serie) +
                    QStringLiteral(" número: ") + QString::number(r.RefNFP.nNF) +
                    QStringLiteral(" modelo: ") + r.RefNFP.modelo + QStringLiteral(" emit: ") +
                    FormatarCNPJouCPFDANFE(r.RefNFP.CNPJCPF) + QStringLiteral(" IE: ") +
                    r.RefNFP.IE + QStringLiteral(" UF: ") +
                    platform::fxutil::UFDoCodigoIBGE(r.RefNFP.cUF));
        }
    }
    // The separator divides this text from the next piece of the additional data, so it is added
    // only when a reference was written.
    return out.isEmpty() ? QString() : out + SeparadorDetalhamentos();
}

QString TFxNFeDANFEClass::ManterContingencia(const TNFe& nfe) const {
    const QString quebra = CaractereQuebraDeLinha();
    switch (nfe.Ide.tpEmis) {
        case TFxTipoEmissao::teNormal:
            return QString();
        // Only DPEC states when and why the contingency began. A missing moment or reason becomes
        // a single space, which keeps both labelled lines in place.
        case TFxTipoEmissao::teDPEC: {
            const QString inicio = nfe.Ide.dhCont != 0
                                       ? platform::base::TDateTimeToDateTime(nfe.Ide.dhCont)
                                             .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                       : QStringLiteral(" ");
            const QString motivo = nfe.Ide.xJust.isEmpty() ? QStringLiteral(" ") : nfe.Ide.xJust;
            return QStringLiteral(
                       "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA "
                       "PELA RECEITA FEDERAL DO BRASIL") +
                   quebra + QStringLiteral("DATA/HORA INÍCIO: ") + inicio + quebra +
                   QStringLiteral("MOTIVO CONTINGÊNCIA: ") + motivo + quebra;
        }
        // Each remaining emission type shares this general wording, so a type added to the
        // enumeration gets it too unless it has a case of its own.
        default:
            return QStringLiteral(
                       "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS") +
                   quebra;
    }
}

QString TFxNFeDANFEClass::ManterSuframa(const TNFe& nfe) const {
    // Trimming serves the test only; the registration is printed as the note stores it.
    if (nfe.Dest.ISUF.trimmed().isEmpty() || !ExibeDadosInscricaoSuframa) {
        return QString();
    }
    return QStringLiteral("INSCRIÇÃO SUFRAMA: ") + nfe.Dest.ISUF + CaractereQuebraDeLinha();
}

QString TFxNFeDANFEClass::ManterPagamentos(const TNFe& nfe) const {
    // Payments belong here only when the option places them in the additional data; under other
    // settings this returns nothing, so they are not listed in this text.
    if (ExibeCampoDePagamento != TInformacoesDePagamento::eipAdicionais || nfe.pag.Count() == 0) {
        return QString();
    }
    QStringList partes;
    for (int i = 0; i < nfe.pag.Count(); ++i) {
        const TpagCollectionItem& p = nfe.pag.Items(i);
        partes << TipoPagamentoToDescricao(p.tPag, p.xPag) + QStringLiteral(" R$") +
                      FormatarMoedaDANFE(p.vPag);
    }
    // The parts are joined first and wrapped once, so the list has no trailing comma and the
    // closing separator sets it off from the text that follows.
    return QStringLiteral("Pagamento(s): (") + partes.join(QStringLiteral(", ")) +
           QLatin1Char(')') + SeparadorDetalhamentos();
}

QString TFxNFeDANFEClass::ManterInformacoesDadosAdicionais(const TNFe& nfe) const {
    // The order of this sum is the printed order. The pieces bring their own breaks and
    // separators, so nothing is inserted between them.
    QString texto = ManterProtocolo(nfe) + ManterSuframa(nfe) + ManterPagamentos(nfe) +
                    ManterDocreferenciados(nfe) + ManterInfAdFisco(nfe) + ManterObsFisco(nfe) +
                    ManterProcreferenciado(nfe) + ManterInfContr(nfe) + ManterInfCompl(nfe) +
                    ManterContingencia(nfe);
    const QString quebra = CaractereQuebraDeLinha();
    // The configured break mark becomes a real line break once, after joining, which also covers
    // marks typed in the note's own texts. The test matters because QString::replace with an empty
    // search text would insert a break around each character.
    if (!quebra.isEmpty()) {
        texto.replace(quebra, QStringLiteral("\r\n"));
    }
    return texto;
}

QString TFxNFeDANFEClass::NumeroDocumentoImpresso(int numero) const {
    if (!FormatarNumeroDocumento) {
        return QString::number(numero);
    }
    // The mask pads to nine digits in groups of three, so 1234 becomes 000.001.234; without the
    // option it stays 1234.
    return platform::report::FormatFloat(QStringLiteral("000,000,000"),
                                         static_cast<qlonglong>(numero),
                                         platform::base::TFormatSettings::Brazilian());
}

}  // namespace dfe::nfe
