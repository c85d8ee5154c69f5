#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/rtc_documento.h"
#include "dfe/rtc/core/rtc_item.h"
#include "dfe/rtc/core/rtc_totais.h"
#include "dfe/xml/core/xml_writer.h"

namespace dfe {

// The rows of the tables the writer's twin groups are written from.
// One field: its id in the layout, its tag and its description.
struct TCampoRTC {
    const char* id;
    const char* tag;
    const char* descricao;
};

// A rate group of the item (IBS of the state, IBS of the municipality, CBS: the rate, the
// deferral, the returned tax, the rate reduction and the value; a Simples Nacional half: the
// rate and the value).
// A decimal field of a group: its type, place, largest size, occurrence and value.
struct TDecimalRTC {
    TFxTipoCampo tipo;
    TCampoRTC campo;
    int max;
    int ocorrencia;
    Currency valor;
};

struct TGrupoAliquotaRTC {
    const char* tag;
    TCampoRTC aliquota;
    TCampoRTC valor;
};

// A totals group of IBS of the state, IBS of the municipality or CBS: the deferral, the
// returned tax and the value.
struct TGrupoTotalRTC {
    const char* tag;
    const char* idDif;
    const char* idDevTrib;
    TCampoRTC valor;
};

// Writes the tax-reform groups (IBS, CBS, IS, totals, government purchases, advance payments,
// referenced documents, linked payments) in the layout of the reform's technical notes. The
// document writers derive from it, set the model and the switches, and append each returned
// element where their layout puts it. Call order within one document: the government
// purchase first (it sets the reduction the items consult), then every item, then the totals
// (written only when some item wrote its group). One writer writes one document.
class TDFeRTCXmlWriter : public TFxXmlWriter {
public:
    using TNo = std::unique_ptr<TFxXmlNode>;

    TDFeRTCXmlWriter();

    TModelosDFe ModelosDFe = TModelosDFe::mdfNFe;
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
    // 1: always write the group in the totals; 0: only with a value; other: never.
    int NrOcorrgIBSTot = 0;
    int NrOcorrgCBSTot = 0;
    int NrOcorrgMonoTot = 0;
    bool GerargIBSCBS = true;
    bool GerargIBSSN = false;
    bool GerargCBSSN = false;
    bool GerargIBSMonoAdValorem = false;
    bool GerargCBSMonoAdValorem = false;
    TDateTime DataEmissao = 0;

    TNo Gerar_IBSCBS(TIBSCBS& ibscbs);
    TNo Gerar_IBSCBSTot(const TIBSCBSTot& tot);
    TNo Gerar_ISel(const TgIS& is);
    TNo Gerar_ISTot(const TISTot& tot);
    TNo Gerar_gCompraGov(const TgCompraGov& g);
    TNo Gerar_gCompraGovReduzido(const TgCompraGovReduzido& g);
    TNo Gerar_gPagAntecipadoIde(const TgPagAntecipado& g);
    TNo Gerar_gPagAntecipado(const TgPagAntecipado& g);
    TNo Gerar_gPagAntecipadoProd(const TgPagAntecipadoProd& g);
    TNo Gerar_pgtoVinc(const TpgtoVinc& p, const QString& aTagV, const QString& aTag);
    std::vector<TNo> Gerar_DFeReferenciadoLista(const TDFeReferenciadoCollection& lista);
    TNo Gerar_DFeReferenciado(const TDFeReferenciado& ref);
    TNo Gerar_gIBSCBSSemProcJur(const TgIBSCBSSemProcJud& g);

    // The fixed payment declaration written for an empty xDecPag (credits cp01 to cp04).
    static QString DeclaracaoCreditoPresumido();

protected:
    std::unique_ptr<TFxXmlWriterOptions> CriarOpcoes() override;

    TNo Gerar_gIBSCBS(const TgIBSCBS& g);
    TNo Gerar_gIBSCBSNFeABI(const TgIBSCBS& g);
    TNo Gerar_gRedBC(const TgRedBC& g);
    TNo Gerar_gTribSN(const TTribSN& g);
    TNo Gerar_gIBSUF(const TgIBSUFValores& g);
    TNo Gerar_gIBSMun(const TgIBSMunValores& g);
    TNo Gerar_gCBS(const TgCBSValores& g);
    TNo Gerar_gDif(const TgDif& g);
    TNo Gerar_gDevTrib(const TgDevTrib& g);
    TNo Gerar_gRed(const TgRed& g);
    TNo Gerar_gTribRegular(const TgTribRegular& g);
    TNo Gerar_gTribCompraGov(const TgTribCompraGov& g);
    TNo Gerar_gEstornoCred(const TgEstornoCred& g);
    TNo Gerar_gALCZFMCBS(const TgALCZFMCBS& g);
    TNo Gerar_gIBSCBSMono(const TgIBSCBSMono& g);
    TNo Gerar_gTransfCred(const TgTransfCred& g);
    TNo Gerar_gCredPresIBSZFM(const TCredPresIBSZFM& g);
    TNo Gerar_gAjusteCompet(const TgAjusteCompet& g);
    TNo Gerar_gCredPresOper(TgCredPresOper& g);
    TNo Gerar_gIBSCBSCredPres(const TgIBSCBSCredPres& g, const QString& tag);
    // A rate group of the item from its row; `antesDoValor` gives what goes before the value.
    TNo GrupoAliquota(const TGrupoAliquotaRTC& grupo, Currency aliquota, const TgDif& dif,
                      const TgDevTrib& devTrib, const TgRed& red, Currency valor,
                      const std::function<TNo()>& antesDoValor);
    // A totals group of IBS of the state, IBS of the municipality or CBS from its row.
    TNo GrupoTotal(const TGrupoTotalRTC& grupo, Currency vDif, Currency vDevTrib, Currency valor);
    std::vector<TNo> Gerar_pgto(const TpgtoCollection& lista, const QString& aTag);

    // Element made on the document directly (without the writer's prefix).
    TNo ElementoSemPrefixo(const QString& nome);
    TNo Decimal(TFxTipoCampo tipo, const QString& id, const QString& tag, int min, int max,
                int ocorrencia, Currency valor, const QString& descricao);
    TNo Decimal(TFxTipoCampo tipo, const char* id, const char* tag, int min, int max,
                int ocorrencia, Currency valor, const QString& descricao);
    static void Anexar(TFxXmlNode* pai, TNo filho);
    // The decimal fields of a group, in the given order.
    void Decimais(TFxXmlNode* pai, std::initializer_list<TDecimalRTC> campos);
    // The NF-e or the NFC-e, whose package in force lacks some groups and fields.
    static bool NFeOuNFCe(TModelosDFe m);

    bool FpGerarGrupoIBSCBSTot = false;
    Currency FpRedutor;
    TtpEnteGov FtpEnteGov = TtpEnteGov::tcgNenhum;
};

}  // namespace dfe
