#pragma once

#include <QString>

#include "dfe/xml/core/xml_reader.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/xml/core/campos_lidos_transporte.h"

// Reads the text of one MDF-e (a bare MDFe, or mdfeProc / MDFeProc with the protocol) into the
// document model. Elements are found by their exact name where the layout puts them, so a
// document whose elements carry a namespace prefix is not read. An absent element reads as
// empty, 0 or no date; the MDF-e code tables give their first member for an unknown code, the
// core's strict tables raise their message; a failure leaves the groups read before it filled.

namespace transport::mdfe {

using dfe::TFxXmlNode;

class TMDFeXmlReader : public dfe::TFxXmlReader,
                       private transport::TLeituraPorCampos<TMDFeXmlReader> {
public:
    // The model is not owned; it must outlive the reader. Null leaves the reader without one.
    explicit TMDFeXmlReader(TMDFe* mdfe);

    TMDFe* MDFe() const { return mdfe_; }

    // Reads Arquivo into the model; true whenever it returns. Raises EFxException with the
    // reader's messages, the XML layer's error for a text that does not parse or carries a
    // DOCTYPE, and the conversion errors of the value tables.
    bool LerXml() override;

private:
    double Versao() const { return mdfe_->infMDFe().versao; }

    // Values of the child of that name (a missing child reads as empty, 0 or no date).
    static const TFxXmlNode* Filho(const TFxXmlNode* no, const char* nome);
    QString Texto(const TFxXmlNode* no, const char* tag) const;
    int Inteiro(const TFxXmlNode* no, const char* tag) const;
    Currency Valor(const TFxXmlNode* no, const char* tag, dfe::TFxTipoCampo tipo) const;
    // tcDat keeps the date, tcDatHor the clock time as written (its offset dropped).
    TDateTime Data(const TFxXmlNode* no, const char* tag, dfe::TFxTipoCampo tipo) const;
    QString CNPJCPF(const TFxXmlNode* no) const { return ObterCNPJCPF(no); }
    // A member read by a field table, by the value rule above for its type: a text, a whole
    // number (tcNumStr: one that must be whole), a value (of two places unless the entry names
    // others), and a decimal of the entry's places, a date (tcDat) or a date and time
    // (tcDatHor).
    friend class transport::TLeituraPorCampos<TMDFeXmlReader>;
    using Tipo = transport::TTipoLido;
    void LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo, QString& valor) const;
    void LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo, int& valor) const;
    void LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo, Currency& valor) const;
    void LerValor(const TFxXmlNode* no, const char* tag, Tipo tipo, double& valor) const;
    static dfe::TFxXmlNodeArray Filhos(const TFxXmlNode* no, const char* tag) {
        return no->Childrens().FindAll(QString::fromLatin1(tag));
    }

    void Ler_protMDFe(const TFxXmlNode* no);
    void Ler_ide(const TFxXmlNode* no);
    void Ler_emit(const TFxXmlNode* no);
    void Ler_infModal(const TFxXmlNode* no);
    void Ler_rodo(const TFxXmlNode* no);
    void Ler_infANTT(const TFxXmlNode* no);
    void Ler_infPag(const TFxXmlNode* no, TinfPagCollectionItem& p);
    template <class Parte>
    void LerContratante(const TFxXmlNode* no, Parte& p) const;
    void Ler_Veiculo(const TFxXmlNode* no, TveiculoMDFe& v);
    void Ler_veicTracao(const TFxXmlNode* no);
    void Ler_veicReboque(const TFxXmlNode* no, TveicReboqueCollectionItem& r);
    void Ler_aquav(const TFxXmlNode* no);
    void Ler_ferrov(const TFxXmlNode* no);

    void Ler_infDoc(const TFxXmlNode* no);
    void Ler_infMunDescarga(const TFxXmlNode* no, TinfMunDescargaCollectionItem& m);
    void Ler_infUnidTransp(const TFxXmlNode* no, TinfUnidTranspCTeCollection& lista);
    void Ler_peri(const TFxXmlNode* no, TPeriCTeCollection& lista);
    void Ler_seg(const TFxXmlNode* no);
    void Ler_prodPred(const TFxXmlNode* no);
    void Ler_tot(const TFxXmlNode* no);
    void Ler_fechamento(const TFxXmlNode* inf);
    void Ler_infMDFeSupl(const TFxXmlNode* no);

    TMDFe* mdfe_;
};

}  // namespace transport::mdfe
