#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "dfe/rtc/core/rtc_xml_reader.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/shared/xml/core/campos_lidos_transporte.h"

// Reads the text of one CT-e, CT-e OS, simplified CT-e or GTV-e into the document model, bare
// or inside its processed wrapper with the authorisation protocol. It never clears the model:
// a group whose element is absent keeps what it held. Every failure raises; what was read
// before it stays in the model. A signed text is read only in the layout's signed shape, so
// that what is read is what the signature covers; it validates nothing else.

namespace transport::cte {

class TCTeXmlReader : public dfe::TDFeRTCXmlReader,
                      private transport::TLeituraPorCampos<TCTeXmlReader> {
public:
    // The model is not owned; it must outlive the reader. Null leaves the reader without one.
    explicit TCTeXmlReader(TCTe* cte);

    TCTe* CTe() const { return cte_; }

    // Reads Arquivo into the model; true whenever it returns.
    bool LerXml() override;

private:
    using No = dfe::TFxXmlNode;

    // Lookup: by local name (any prefix), or by the exact qualified name.
    static const No* Filho(const No* no, const char* tag);
    static const No* FilhoExato(const No* no, const char* tag);
    static dfe::TFxXmlNodeArray Filhos(const No* no, const char* tag);

    // Values of the child with that local name; an absent one reads as empty, 0 or no date.
    QString Str(const No* no, const char* tag) const;
    QString StrExato(const No* no, const char* tag) const;
    int Int(const No* no, const char* tag) const;
    // The text as a whole number; raises the platform's conversion error for anything else.
    int NumStr(const No* no, const char* tag) const;
    Currency Dec(const No* no, const char* tag) const;
    double Dbl(const No* no, const char* tag) const;
    TDateTime Data(const No* no, const char* tag) const;
    TDateTime DataHora(const No* no, const char* tag) const;
    TDateTime Hora(const No* no, const char* tag) const;
    QString Parte(const No* no) const { return ObterCNPJCPF(no); }
    // A member read by a field table, by the kind above for its type: a text, a whole number
    // (tcNumStr: NumStr), a value (Dec), and a decimal (Dbl), a date (tcDat), a date and time
    // (tcDatHor) or a time (tcHor).
    friend class transport::TLeituraPorCampos<TCTeXmlReader>;
    using Tipo = transport::TTipoLido;
    void LerValor(const No* no, const char* tag, Tipo tipo, QString& valor) const;
    void LerValor(const No* no, const char* tag, Tipo tipo, int& valor) const;
    void LerValor(const No* no, const char* tag, Tipo tipo, Currency& valor) const;
    void LerValor(const No* no, const char* tag, Tipo tipo, double& valor) const;

    void Ler_infCte(const No* inf);
    void Ler_CTe(const No* inf);
    void Ler_CTeOS(const No* inf);
    void Ler_CTeSimp(const No* inf);
    void Ler_GTVe(const No* inf);
    void Ler_Prestacao(const No* inf);
    void Ler_protCTe(const No* no);
    void Ler_infCTeSupl(const No* no);
    void Ler_Signature(const No* no);

    // Identification, complement and parties.
    void Ler_ide(const No* no);
    void Ler_infPercurso(const No* ide);
    void Ler_toma3(const No* ide);
    void Ler_toma4(const No* ide);
    void Ler_gMultaJuros(const No* no);
    void Ler_gPagAntecipado(const No* no);
    void Ler_compl(const No* no);
    void Ler_fluxo(const No* no);
    void Ler_Entrega(const No* no);
    void Ler_Obs(const No* no, TObsContCollection& lista);
    // The address fields of both kinds (TEndereco, TEnderEmit) and what each adds.
    void Ler_Endereco(const No* no, TEndereco& e);
    void Ler_EnderecoEmit(const No* no, TEnderEmit& e);
    // The fields every party group has (document, registration, name, phone, e-mail, address)
    // and the trade name and SUFRAMA registration where the group holds them.
    template <class Pessoa>
    void Ler_Pessoa(const No* no, Pessoa& p, TEndereco& endereco, const char* tagEndereco);
    void Ler_emit(const No* no);
    // The parties of inf: the sender and the recipient, and all four of a CT-e.
    void Ler_rem(const No* inf);
    void Ler_dest(const No* inf);
    void Ler_Partes(const No* inf);
    void Ler_toma(const No* no);
    void Ler_autXML(const No* inf);
    void Ler_infRespTec(const No* no);

    // Values, taxes and billing.
    void Ler_vPrest(const No* no);
    void Ler_Comp(const No* pai, TCompCollection& lista);
    void Ler_imp(const No* no);
    void Ler_ICMS(const No* no);
    void Ler_total(const No* no);
    void Ler_cobr(const No* no, TCobr& cobr);

    // Normal content and referenced documents.
    void Ler_infCTeNorm(const No* no);
    void Ler_infCarga(const No* no, TInfCarga& carga);
    void Ler_infDoc(const No* no);
    void Ler_Unidades(const No* no, TinfUnidTranspCollection& transportes,
                      TinfUnidCargaCollection& cargas);
    void Ler_infUnidCarga(const No* no, TinfUnidCargaCollection& cargas);
    void Ler_infNFe(const No* pai, TInfNFeCollection& lista);
    void Ler_docAnt(const No* no);
    void Ler_seg(const No* norm);
    void Ler_veicNovos(const No* norm);
    void Ler_infGTVe(const No* norm);
    void Ler_infCteSub(const No* no, TInfCteSub& sub);
    void Ler_infCteComp(const No* inf);

    // Modals, simplified CT-e items and GTV-e details.
    void Ler_rodo(const No* no, TRodo& rodo);
    void Ler_rodoOS(const No* no);
    void Ler_aereo(const No* no, TAereo& aereo);
    void Ler_aquav(const No* no, TAquav& aquav);
    void Ler_ferrov(const No* no);
    void Ler_duto(const No* no);
    void Ler_multimodal(const No* no);
    void Ler_det(const No* inf);
    void Ler_infDocAnt(const No* pai, TinfDocAntCollection& lista);
    void Ler_infModal(const No* no);
    void Ler_detGTV(const No* no);

    TCTe* cte_;
};

}  // namespace transport::cte
