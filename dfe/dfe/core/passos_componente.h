#pragma once

#include <QString>
#include <functional>

// The steps every document component (NF-e, CT-e, MDF-e...) takes alike, as templates over the
// family's own types: the link to its print component, its status, the query of a key or of the
// loaded documents, the document of an event's key and the settings its XML writer reads.

namespace dfe {

// Links a print component to a document component (null unlinks): the old print loses its
// back-link, and a print serves one component at a time (its former component lets it go).
template <class Componente, class Impressao>
void VincularImpressao(Componente& dono, Impressao* nova, Impressao* Componente::*impressao,
                       Componente* Impressao::*componente) {
    Impressao*& atual = dono.*impressao;
    if (nova == atual)
        return;
    if (atual && atual->*componente == &dono)
        atual->*componente = nullptr;
    atual = nova;
    if (!nova)
        return;
    Componente* anterior = nova->*componente;
    if (anterior && anterior != &dono)
        VincularImpressao(*anterior, static_cast<Impressao*>(nullptr), impressao, componente);
    nova->*componente = &dono;
}

// Changes a component's status, telling the handler when the value changes.
template <class Componente, class Status>
void MudarStatus(Componente& dono, Status& atual, Status novo,
                 const std::function<void(Componente&)>& aoMudar) {
    if (novo == atual)
        return;
    atual = novo;
    if (aoMudar)
        aoMudar(dono);
}

// Runs acao with the component in status durante, then puts it in depois (also on failure).
template <class Componente, class Status, class Acao>
void ComStatus(Componente& dono, Status durante, Status depois, Acao acao) {
    dono.SetStatus(durante);
    try {
        acao();
    } catch (...) {
        dono.SetStatus(depois);
        throw;
    }
    dono.SetStatus(depois);
}

// The situation query of a key (the loaded documents dropped first) or, without one, of every
// loaded document in turn; the answer of the last stays in the request.
template <class Lista, class Consulta>
void ConsultarChaveOuLista(Lista& lista, Consulta& consulta,
                           void (Consulta::*definirChave)(const QString&), const QString& chave,
                           bool extrairEventos) {
    const auto consultar = [&](const QString& c) {
        (consulta.*definirChave)(c);
        consulta.ExtrairEventos = extrairEventos;
        consulta.Executar();
    };
    if (!chave.trimmed().isEmpty()) {
        lista.Clear();
        consultar(chave);
        return;
    }
    for (int i = 0; i < lista.Count(); ++i)
        consultar(lista.Items(i).NumID());
}

// The loaded document an event refers to: the first one for an empty key, else the one of that
// key (null when none is loaded).
template <class Lista>
auto DocumentoDaChave(Lista& lista, const QString& chave) -> decltype(&lista.Items(0)) {
    if (chave.isEmpty())
        return &lista.Items(0);
    for (int i = 0; i < lista.Count(); ++i)
        if (lista.Items(i).NumID() == chave)
            return &lista.Items(i);
    return nullptr;
}

// Each event of a batch before it goes: sequence 1 where it has none and the configured
// environment; then, with documents loaded, completar(event), which answers false to stop.
template <class Lote, class Ambiente, class Completar>
bool PrepararEventos(Lote& lote, Ambiente ambiente, bool comDocumentos, Completar completar) {
    for (int i = 0; i < lote.Evento.Count(); ++i) {
        auto& ev = lote.Evento.Items(i).InfEvento;
        if (ev.nSeqEvento == 0)
            ev.nSeqEvento = 1;
        ev.tpAmb = ambiente;
        if (comDocumentos && !completar(ev))
            return false;
    }
    return true;
}

// The party and the NSU of a distribution request; the key, where the family has one, is set
// apart.
template <class Distribuicao>
Distribuicao& DefinirDistribuicao(Distribuicao& d, int cUFAutor, const QString& cnpjCpf,
                                  const QString& ultNSU, const QString& nsu) {
    d.cUFAutor = cUFAutor;
    d.CNPJCPF = cnpjCpf;
    d.ultNSU = ultNSU;
    d.NSU = nsu;
    return d;
}

// The options every family's XML writer takes from the configuration.
template <class Opcoes, class Configuracoes>
void CopiarOpcoesEscrita(Opcoes& o, Configuracoes& c) {
    o.FormatoAlerta = c.Geral().FormatoAlerta;
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    o.GerargIBSCBSEgTribSN = c.Geral().GerargIBSCBSEgTribSN;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
}

// The layout, model, environment, emission form and technical-contact token of the writer.
template <class Escritor, class Configuracoes>
void CopiarIdentificacaoEscrita(Escritor& w, Configuracoes& c) {
    w.VersaoDF = c.Geral().VersaoDF();
    w.ModeloDF = c.Geral().ModeloDF();
    w.tpAmb = c.WebServices().Ambiente;
    w.tpEmis = c.Geral().FormaEmissao;
    w.IdCSRT = c.RespTec().IdCSRT;
    w.CSRT = c.RespTec().CSRT;
}

}  // namespace dfe
