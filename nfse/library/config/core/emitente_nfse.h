#pragma once

#include <QString>

// The issuing company of the NFS-e settings and the web-service credentials (held in memory
// only; the INI form writes the four secrets protected).

namespace nfse::library {

struct TDadosEmitente {
    QString NomeFantasia;
    QString InscricaoEstadual;
    QString Endereco;
    QString Numero;
    QString CEP;
    QString Bairro;
    QString Complemento;
    QString Municipio;
    QString UF;
    QString CodigoMunicipio;
    QString Telefone;
    QString Email;
    void Assign(const TDadosEmitente& source) { *this = source; }
};

struct TEmitenteConfNFSe {
    QString CNPJ;
    QString InscMun;
    QString CodigoImobiliario;
    QString RazSocial;
    QString WSUser;
    QString WSSenha;
    QString WSFraseSecr;
    QString WSChaveAcesso;
    QString WSChaveAutoriz;
    TDadosEmitente DadosEmitente;
    void Assign(const TEmitenteConfNFSe& source) { *this = source; }
};

}  // namespace nfse::library
