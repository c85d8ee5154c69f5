#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_writer.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/shared/xml/core/campos_escrita_transporte.h"

// Writes an MDF-e model as the document XML (root MDFe, or mdfeProc once the model holds a
// protocol), in layout 3.00 or, for any other version, the older 1.00 form. Bad data never stops
// the run: each problem becomes a line of ListaDeAlertas and the element is still written; the
// schema, validated before sending, is the gate. A run writes back into the model only the key
// (infMDFe.Id), Ide.cMDF, Ide.cDV and the signature URI.

namespace transport::mdfe {

using dfe::TFxTagAssinatura;
using dfe::TFxXmlNode;

class TMDFeXmlWriterOptions : public dfe::TFxXmlWriterOptions {
public:
    bool AjustarTagNro = false;
    bool NormatizarMunicipios = false;
    QString PathArquivoMunicipios;
    TFxTagAssinatura GerarTagAssinatura = TFxTagAssinatura::taSomenteSeAssinada;
    bool ValidarInscricoes = false;
};

class TMDFeXmlWriter : public dfe::TFxXmlWriter {
public:
    using TNo = std::unique_ptr<TFxXmlNode>;

    // The model is not owned; it must outlive the writer.
    explicit TMDFeXmlWriter(TMDFe& mdfe);

    TMDFeXmlWriterOptions& Opcoes();
    TMDFe& MDFe() { return mdfe_; }

    bool GerarXml() override;
    // The 44 characters of the key taken from infMDFe.Id and "-MDFe.xml".
    QString ObterNomeArquivo() const override;

    // The layout of the current run, from infMDFe.versao (3.0: ve300, anything else: ve100).
    TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
    // The responsible technician's code id and code, set by the caller before each run.
    int IdCSRT = 0;
    QString CSRT;

    // A date-time with the offset of the state of a code (90 and 91 count as DF), from the
    // process-wide time-zone setting: "2026-03-02T12:00:00-03:00"; empty for the zero date.
    static QString DataHoraComOffset(platform::base::TDateTime valor, int cUF);

protected:
    std::unique_ptr<dfe::TFxXmlWriterOptions> CriarOpcoes() override;

    // ---- identification and issuer ----
    TNo Gerar_ide();
    TNo Gerar_emit();
    TNo Gerar_enderEmit();

    // ---- modal and road ----
    TNo Gerar_infModal();
    TNo Gerar_rodo();
    TNo Gerar_infANTT();
    TNo Gerar_infCIOT(const TinfCIOTCollectionItem& c);
    TNo Gerar_valePed(const TvalePed& v, bool layout300);
    template <class Parte>
    TNo Gerar_ParteRodo(const char* nome, const Parte& p);
    TNo Gerar_infContratante(const TinfContratanteCollectionItem& c);
    TNo Gerar_infPag(const TinfPagCollectionItem& p);
    TNo Gerar_infBanc(const TinfBanc& b);
    TNo Gerar_veicTracao();
    TNo Gerar_veicReboque(const TveicReboqueCollectionItem& r);
    TNo Gerar_prop(const Tprop& p);
    void Gerar_Veiculo(TFxXmlNode* n, const TveiculoMDFe& v, int ocorrenciaCapKG);
    void Gerar_Carroceria(TFxXmlNode* n, const TveiculoMDFe& v);

    // ---- air, waterway and rail ----
    TNo Gerar_aereo();
    TNo Gerar_aquav();
    TNo Gerar_ferrov();

    // ---- documents by unloading municipality ----
    TNo Gerar_infDoc();
    TNo Gerar_infMunDescarga(const TinfMunDescargaCollectionItem& m);
    TNo Gerar_infCTe(const TinfCTeCollectionItem& c);
    TNo Gerar_infCT(const TinfCTCollectionItem& c);
    // A paper document of layout 1.00 (CT or NF): its fields, then its transport units.
    TNo Gerar_DocumentoPapel(const char* nome, std::initializer_list<TCampoTransporte> campos,
                             const TinfUnidTranspCTeCollection& unidades);
    TNo Gerar_infNFe(const TinfNFeCollectionItem& n);
    TNo Gerar_infNF(const TinfNFCollectionItem& n);
    TNo Gerar_infMDFeTransp(const TinfMDFeTranspCollectionItem& m);
    void Gerar_infUnidTransp(TFxXmlNode* pai, const TinfUnidTranspCTeCollection& unidades);
    TNo Gerar_infUnidCarga(const TinfUnidCargaCollectionItem& u);
    void Gerar_peri(TFxXmlNode* pai, const TPeriCTeCollection& produtos);
    TNo Gerar_chave(const char* tag, const QString& chave, const QString& rotulo);
    template <class Documento>
    TNo Gerar_Carregado(const char* nome, const char* tagChave, const QString& chave,
                        const QString& rotulo, const Documento& d);

    // ---- insurance, product, totals and closing groups ----
    TNo Gerar_seg(const TSegCollectionItem& s);
    TNo Gerar_prodPred();
    TNo Gerar_infLocal(const char* tag, const TinfLocal& local);
    TNo Gerar_tot();
    TNo Gerar_lacres(const TlacresCollectionItem& l);
    TNo Gerar_autXML(const TautXMLCollectionItem& a);
    TNo Gerar_infAdic();
    TNo Gerar_infRespTec();

    // ---- envelope ----
    TNo Gerar_infMDFeSupl();
    TNo Gerar_protMDFe();

    // Helpers of the group writers.
    TNo Elemento(const QString& nome);
    static void Anexar(TFxXmlNode* pai, TNo filho);
    void AlertaOcorrencias(const char* id, const char* tag, int quantidade, int maximo);
    // "Conteúdo inválido" for an element that failed its check.
    void Invalido(const char* id, const char* tag, const QString& descricao = QString());
    static QVariant Dec(platform::base::Currency c) { return QVariant::fromValue(c); }
    // A date or date-time of the model as the date kinds take it (the zero date writes nothing).
    static QVariant Data(platform::base::TDateTime valor) { return DataDoCampo(valor); }
    bool Ve300() const { return VersaoDF == TVersaoMDFe::ve300; }

private:
    void CalcularChave();

    TMDFe& mdfe_;
    QString FChaveMDFe;
};

// The digits 0-9 of a text, in order.
QString DigitosMDFe(const QString& s);

}  // namespace transport::mdfe
