// The identification (ide, with the loading municipalities and the states crossed) and the
// issuer (emit with enderEmit) of the MDF-e writer.

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

namespace transport::mdfe {

using T = dfe::TFxTipoCampo;

namespace {

const QString kUF = QStringLiteral("Sigla da UF");

}  // namespace

// Fields are appended in document order, so a new one has to be placed where the layout expects
// it. Values that fail a check are still written and reported as alerts; the group itself is
// returned in every case.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_ide() {
    const TIde& ide = mdfe_.Ide();
    TNo no = Elemento(QStringLiteral("ide"));
    TFxXmlNode* n = no.get();

    Anexar(n,
           AddNode(T::tcInt, "#5", "cUF", 2, 2, 1, ide.cUF, QStringLiteral("Código IBGE da UF")));
    // AddNode checks the size but not whether the state exists. A code of 99 has its two digits
    // and passes there, so it needs this second check.
    if (!dfe::util::ValidarCodigoUF(ide.cUF))
        Invalido("#5", "cUF", QStringLiteral("Código IBGE da UF"));
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#6", "tpAmb", 1, 1, 1, dfe::TipoAmbienteToStr(ide.tpAmb),
          "Identificação do Ambiente"},
         {T::tcStr, "#7", "tpEmit", 1, 1, 1, TpEmitenteToStr(ide.tpEmit), "Tipo do Emitente"}});
    // Layout 1.00 never gets this field, even if the model holds a carrier type.
    if (Ve300() && ide.tpTransp != TTransportadorMDFe::ttNenhum)
        Anexar(n, AddNode(T::tcStr, "#7", "tpTransp", 1, 1, 1, TransportadorToStr(ide.tpTransp),
                          QStringLiteral("Tipo de Transportador")));
    bool numero = false;
    // The model number is kept as text. Spaces around it are tolerated, and text that is not a
    // whole number is passed on as 0.
    const int modelo = ide.modelo.trimmed().toInt(&numero);
    AnexarCampos(
        *this, n,
        {{T::tcInt, "#7", "mod", 2, 2, 1, numero ? modelo : 0, "Modelo do Documento Fiscal"},
         {T::tcInt, "#8", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"},
         {T::tcInt, "#9", "nMDF", 1, 9, 1, ide.nMDF, "Numero do Documento Fiscal"},
         {T::tcInt, "#10", "cMDF", 8, 8, 1, ide.cMDF, "Código do Documento Fiscal"},
         {T::tcInt, "#11", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador"},
         {T::tcStr, "#12", "modal", 1, 1, 1, ModalToStr(ide.modal), "Tipo de Modal"}});
    // The two layouts write the same moment differently. In 3.00 it is a ready-made text of 25
    // characters with the offset of the issuer's state, such as 2026-03-03T06:00:00-04:00 for cUF
    // 13. In 1.00 it is a date field of 19 characters without an offset.
    if (Ve300())
        Anexar(n,
               AddNode(T::tcStr, "#13", "dhEmi", 25, 25, 1, DataHoraComOffset(ide.dhEmi, ide.cUF),
                       QStringLiteral("Data de emissão")));
    else
        Anexar(n, AddNode(T::tcDatHor, "#13", "dhEmi", 19, 19, 1, Data(ide.dhEmi),
                          QStringLiteral("Data de emissão")));
    AnexarCampos(
        *this, n,
        {{T::tcStr, "#14", "tpEmis", 1, 1, 1, dfe::TipoEmissaoToStr(ide.tpEmis), "Tipo de Emissão"},
         {T::tcStr, "#16", "procEmi", 1, 1, 1, dfe::ProcessoEmissaoToStr(ide.procEmi),
          "Processo de emissão do DF-e"},
         {T::tcStr, "#17", "verProc", 1, 20, 1, ide.verProc, "Versão do processo de emissão"}});
    AnexarUFConferida(*this, n, "#18", "#018", "UFIni", ide.UFIni, kUF);
    AnexarUFConferida(*this, n, "#19", "#019", "UFFim", ide.UFFim, kUF);

    const TinfMunCarregaCollection& carrega = ide.infMunCarrega();
    // More than 50 municipalities raise an alert and do not stop the run; the tests use 51.
    AnexarLista(*this, n, carrega, {50, "#20", "infMunCarrega"},
                [&](const TinfMunCarregaCollectionItem& m) -> TNo {
                    return GrupoDeCampos(*this, "infMunCarrega",
                                         {{T::tcInt, "#21", "cMunCarrega", 7, 7, 1, m.cMunCarrega,
                                           "Código do Município de Carregamento"},
                                          {T::tcStr, "#22", "xMunCarrega", 2, 60, 1, m.xMunCarrega,
                                           "Nome do Município de Carregamento"}});
                });

    const TinfPercursoCollection& percurso = ide.infPercurso();
    // The list and its field share the id #24, so in an alert only the tag name tells too many
    // states (infPercurso) from a bad one (UFPer).
    AnexarLista(*this, n, percurso, {25, "#24", "infPercurso"}, [&](const auto& item) -> TNo {
        return GrupoDeCampos(*this, "infPercurso",
                             {{T::tcStr, "#24", "UFPer", 2, 2, 1, item.UFPer,
                               "Sigla da UF do percurso do veículo"}});
    });

    // Zero means that no start was given, and the element is then left out. When present it
    // follows the same two forms as dhEmi and must use the same state for its offset.
    if (ide.dhIniViagem > 0) {
        const QString rotulo = QStringLiteral("Data e Hora previstas de Inicio da Viagem");
        if (Ve300())
            Anexar(n, AddNode(T::tcStr, "#024a", "dhIniViagem", 25, 25, 1,
                              DataHoraComOffset(ide.dhIniViagem, ide.cUF), rotulo));
        else
            Anexar(n, AddNode(T::tcDatHor, "#024a", "dhIniViagem", 19, 19, 1, Data(ide.dhIniViagem),
                              rotulo));
    }
    // Both indicators exist from 3.00 on and are written only for yes, as the fixed text "1". A no
    // is expressed by leaving the element out.
    if (mdfe_.infMDFe().versao >= 3.0) {
        if (ide.indCanalVerde == TIndicador::tiSim)
            Anexar(n, AddNode(T::tcStr, "#27", "indCanalVerde", 1, 1, 0, QStringLiteral("1"),
                              QStringLiteral("Indicador de Canal Verde")));
        if (ide.indCarregaPosterior == TIndicador::tiSim)
            Anexar(n, AddNode(T::tcStr, "#27", "indCarregaPosterior", 1, 1, 0, QStringLiteral("1"),
                              QStringLiteral("Indicador de Carregamento Posterior")));
    }
    return no;
}

// Builds the issuer with its address last. The registration gets a basic check in every run and a
// check against the state's rules only on request.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_emit() {
    const Temit& e = mdfe_.Emit();
    TNo no = Elemento(QStringLiteral("emit"));
    TFxXmlNode* n = no.get();
    const QString rotuloIE = QStringLiteral("Inscrição Estadual");

    Anexar(n, AddNodeCNPJCPF(QStringLiteral("#26"), QStringLiteral("#26a"), e.CNPJCPF, true, true));
    Anexar(n, AddNode(T::tcStr, "#26", "IE", 2, 14, 1, DigitosMDFe(e.IE), rotuloIE));
    // The check is opt-in and takes the registration as the model holds it, dots included. The
    // state comes from cUF of the identification, not from the issuer's address.
    if (Opcoes().ValidarInscricoes) {
        if (e.IE.isEmpty())
            AdicionarAlerta(QStringLiteral("#26"), QStringLiteral("IE"),
                            QStringLiteral("Nenhum valor informado"), rotuloIE);
        else if (!dfe::util::ValidarIE(e.IE,
                                       platform::fxutil::UFDoCodigoIBGE(mdfe_.Ide().cUF, true)))
            Invalido("#26", "IE", rotuloIE);
    }
    AnexarCampos(*this, n,
                 {{T::tcStr, "#22", "xNome", 2, 60, 1, e.xNome, "Razão social ou Nome"},
                  {T::tcStr, "#23", "xFant", 1, 60, 0, e.xFant, "Nome fantasia"}});
    Anexar(n, Gerar_enderEmit());
    return no;
}

// Works on copies of the municipality fields, since the option may complete them. Without
// NormatizarMunicipios they are written as they stand, and a code of 0 is reported as invalid.
TMDFeXmlWriter::TNo TMDFeXmlWriter::Gerar_enderEmit() {
    const TenderEmit& a = mdfe_.Emit().enderEmit();
    // The completed municipality is written; the model keeps what it holds.
    int cMun = a.cMun;
    QString xMun = a.xMun;
    QString uf = a.UF;
    const TMDFeXmlWriterOptions& op = Opcoes();
    if (op.NormatizarMunicipios) {
        // A missing code is looked up by name and state, except for the name EXTERIOR. In the
        // other direction, a missing name is looked up by code, except for 9999999. When both are
        // present nothing is looked up, even if they disagree.
        if (cMun == 0 && xMun != QLatin1String("EXTERIOR"))
            cMun = dfe::util::ObterCodigoMunicipioPorNome(xMun, uf, op.PathArquivoMunicipios);
        else if (xMun.isEmpty() && cMun != 9999999) {
            // Name and state both come from the table, or both stay empty.
            uf.clear();
            // The call fills uf and xMun. With code 4106902, no name and state SP in the model,
            // Curitiba and PR are written. A table that cannot be parsed raises an exception here,
            // which ends the generation.
            dfe::util::ObterUFMunicipioPorCodigoIBGE(cMun, uf, op.PathArquivoMunicipios, xMun,
                                                     true);
        }
    }

    TNo no = Elemento(QStringLiteral("enderEmit"));
    TFxXmlNode* n = no.get();
    // The ids are matched to the address fields by position, not by name: the sixth, #29, is the
    // municipality code and the last, #32, the state. Reordering them would make alerts point at
    // the wrong field.
    AnexarLogradouro(*this, n,
                     {"#34", "#35", "#36", "#37", "#38", "#29", "#39", "#40", "#41", "#32"}, a.xLgr,
                     dfe::util::FormatarNumeroEndereco(op.AjustarTagNro, a.nro), a.xCpl, a.xBairro,
                     cMun, xMun, a.CEP, uf);
    // The phone is cut down to its digits before its length is checked: (41) 3333-4444 becomes ten
    // digits, within the 7 to 12 allowed.
    AnexarCampos(*this, n,
                 {{T::tcStr, "#42", "fone", 7, 12, 0, DigitosMDFe(a.fone), "Telefone"},
                  {T::tcStr, "#43", "email", 1, 60, 0, a.email, "Endereço de E-mail"}});
    return no;
}

}  // namespace transport::mdfe
